#pragma once

#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Button;
class Object;
class Scrollbar;
}  // namespace platform

namespace game {

/// A horizontal scroll bar moved in whole steps by a left and a right arrow, as the role choice and the event shop's
/// tabs do: a list of n entries with k in view has n - k steps.
class SteppedScroll {
public:
    /// Game seconds of one step's move.
    static constexpr float kStepSeconds = 0.4f;
    /// Within this of an end, the arrow toward it hides.
    static constexpr float kEndMargin = 0.01f;

    /// The scroll value one step to the left or right of `value`, snapped to whole steps and kept in [0, 1].
    static float LeftTarget(float value, int steps);
    static float RightTarget(float value, int steps);
    /// Shows each arrow only while the bar can still move its way.
    static void ShowArrows(float value, const platform::Ref<platform::Button>& arrowLeft,
                           const platform::Ref<platform::Button>& arrowRight);
    /// Kills `tween` when it plays, then moves the bar's value to `target`; the new move is stored in `tween`.
    static void MoveTo(const platform::Object& owner, platform::Scrollbar& bar, float target, platform::Tween& tween);
};

}  // namespace game
