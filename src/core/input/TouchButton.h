#pragma once

#include <functional>

#include "core/PlatformTypes.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/widgets/PointerHandler.h"

namespace game {

/// An on-screen button of the in-level panel that readers poll each frame. The held flag of the previous frame is
/// copied after the frame's other updates, so that a press and a release are each seen for one whole frame.
class TouchButton : public platform::Component, public platform::PointerHandler {
public:
    platform::Ref<platform::SpriteImage> targetImage;  ///< Tinted while held; optional.
    platform::Color normalColor{1.f, 1.f, 1.f, 1.f};
    platform::Color pressedColor{0.5f, 0.5f, 0.5f, 1.f};
    platform::Color disableColor{0.5f, 0.5f, 0.5f, 0.5f};
    /// Bound in the scene.
    std::function<void()> onClick;
    std::function<void()> onReleased;

    /// It went down this frame.
    bool IsPressed() const { return m_buttonIsHold && !m_buttonWasHold; }
    /// It went up this frame.
    bool IsReleased() const { return !m_buttonIsHold && m_buttonWasHold; }
    bool IsHold() const { return m_buttonIsHold; }

    /// From the widgets, with the pointer's finger id.
    void OnPointerDown(int fingerId);
    void OnPointerUp(int fingerId);

private:
    void Start() override;
    void LateUpdate() override;
    void OnPointerDown(const platform::PointerEvent& event) override { OnPointerDown(event.fingerId); }
    // Also when the finger is cancelled.
    void OnPointerUp(const platform::PointerEvent& event) override { OnPointerUp(event.fingerId); }

    bool m_buttonIsHold = false;
    bool m_buttonWasHold = false;
    int touchID = -1;  ///< The finger that pressed it; -1: none.
};

}  // namespace game
