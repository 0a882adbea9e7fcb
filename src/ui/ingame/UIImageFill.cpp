/*
 * Eases an image's fill toward a clamped target and remembers that target, so repeated calls do
 * not restart the tween.
 */
#include "ui/ingame/UIImageFill.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/Tweens.h"
#include "platform/widgets/SpriteImage.h"

namespace game {

void UIImageFill::SetValue(float percent, float seconds) {
    const float target = std::clamp(percent, 0.f, 1.f);
    // Measured from the last accepted target, so small changes add up: after 0.5, 0.505 is ignored
    // but 0.512 is taken.
    if (std::abs(target - value) < kLeastChange) return;
    value = target;
    tween.Kill();
    if (!image) return;
    // A tween that starts from NaN would yield NaN at each step.
    if (seconds <= 0.f || std::isnan(image->FillAmount())) {
        image->SetFillAmount(target);
        return;
    }
    const platform::Ref<platform::SpriteImage> held = image;
    tween = platform::tween::To(
                *image, [held] { return held ? held->FillAmount() : 0.f; },
                [held](float fill) {
                    if (held) held->SetFillAmount(fill);
                },
                target, seconds)
                .SetEase(platform::Ease::InOutCubic);
}

}  // namespace game
