#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Application.h"
#include "platform/scene/Component.h"

namespace game {

/// The look area: the drag of the finger that owns it, as a percentage of the screen moved since the last reading.
class RotationJoystick : public platform::Component {
public:
    /// Null when there is none.
    static RotationJoystick* Instance() { return platform::AppState<Shared>().instance.Get(); }
    /// The last look delta, in percent of the screen.
    static platform::Vec2& Delta() { return platform::AppState<Shared>().delta; }
    /// A finger owns the look area.
    static bool IsPointerDown() { return platform::AppState<Shared>().isPointerDown; }

    /// This frame's delta in percent of the screen; a fixed amount per frame, not scaled by frame time.
    platform::Vec2 GetDelta();

private:
    struct Shared {
        platform::Ref<RotationJoystick> instance;
        platform::Vec2 delta{0.f};
        bool isPointerDown = false;
    };

    void Awake() override;

    int fingerId = -1;                 ///< -1: none.
    platform::Vec2 lastPosition{0.f};  ///< Screen pixels at the last reading.
};

}  // namespace game
