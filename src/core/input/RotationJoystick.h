#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class LookArea;
}

namespace game {

/// The look area: the drag of the finger that owns it, as a percentage of the screen moved since the last reading.
/// The fingers come from the look widget, which the content lays over the right half of the screen: the first finger
/// to land owns it until that finger ends or is cancelled.
class RotationJoystick : public platform::Component {
public:
    /// Percent per share of the screen.
    static constexpr float kPercent = 100.f;

    /// Null when there is none.
    static RotationJoystick* Instance() { return platform::AppState<Shared>().instance.Get(); }
    /// The last look delta, in percent of the screen.
    static platform::Vec2& Delta() { return platform::AppState<Shared>().delta; }
    /// A finger owns the look area.
    static bool IsPointerDown();
    /// A drag in pixels as the percentages of the screen that `GetDelta` gives.
    static platform::Vec2 NormalizeDelta(const platform::Vec2& delta);

    /// The widget that gathers the finger's drag; this object's own when unset.
    platform::Ref<platform::LookArea> lookArea;

    /// This frame's delta in percent of the screen; a fixed amount per frame, not scaled by frame time.
    platform::Vec2 GetDelta();

private:
    struct Shared {
        platform::Ref<RotationJoystick> instance;
        platform::Vec2 delta{0.f};
    };

    void Awake() override;
    /// Frees the look area.
    void OnEnable() override;
};

}  // namespace game
