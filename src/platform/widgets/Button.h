#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/PointerHandler.h"

namespace platform {

/// A widget that is pressed and let go: raises `onClick` when a finger lifts over it, and tints its graphic.
class Button : public Component, public PointerHandler {
public:
    Event<> onClick;
    bool interactable = true;
    /// The graphic that it tints; its object's first graphic when unset.
    Ref<Graphic> targetGraphic;
    Color normalTint = colors::kWhite;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    /// Interactable itself and in its groups.
    bool IsInteractable() const;
    /// What a tap does: raises `onClick` when it is interactable.
    void Click();

private:
    void OnEnable() override { RefreshTint(); }
    void LateUpdate() override { RefreshTint(); }
    void OnPointerDown(const PointerEvent&) override { RefreshTint(); }
    void OnPointerUp(const PointerEvent&) override { RefreshTint(); }
    void OnClick(const PointerEvent&) override { Click(); }
    void RefreshTint();
    Graphic* Target() const;
};

}  // namespace platform
