/*
 * Computes the next whole step of a scroll bar and tweens the bar there, keeping no state of its
 * own: the caller holds the tween.
 */
#include "ui/widgets/SteppedScroll.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Scrollbar.h"

namespace game {

float SteppedScroll::LeftTarget(float value, int steps) {
    if (steps <= 0) return 0.f;
    return std::max(std::floor(value * float(steps) - 1.f) / float(steps), 0.f);
}

// With 4 steps, 0.5 gives floor(1 + 2) / 4 = 0.75, and 1 stays at 1 through the min.
float SteppedScroll::RightTarget(float value, int steps) {
    if (steps <= 0) return 1.f;
    return std::min(std::floor(1.f + value * float(steps)) / float(steps), 1.f);
}

void SteppedScroll::ShowArrows(float value, const platform::Ref<platform::Button>& arrowLeft,
                               const platform::Ref<platform::Button>& arrowRight) {
    if (arrowLeft) arrowLeft->Node().SetActive(value > kEndMargin);
    if (arrowRight) arrowRight->Node().SetActive(value < 1.f - kEndMargin);
}

void SteppedScroll::MoveTo(const platform::Object& owner, platform::Scrollbar& bar, float target,
                           platform::Tween& tween) {
    if (tween.IsPlaying()) tween.Kill();
    // The tween outlives this call, so its callbacks hold a reference that they test before
    // touching the bar.
    platform::Ref<platform::Scrollbar> held(bar);
    tween = platform::tween::To(
        owner, [held] { return held ? held->Value() : 0.f; },
        [held](float value) {
            if (held) held->SetValue(value);
        },
        target, kStepSeconds);
}

}  // namespace game
