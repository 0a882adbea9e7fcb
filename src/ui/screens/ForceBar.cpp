/*
 * Sweeps a handle along a bar and turns its position into a multiplier. `OnEnable` starts the
 * endless sweep, `StopRunning` pauses it, and `GetValue` reads the position of that moment, so
 * stop the handle first to get the value that stays on show.
 */
#include "ui/screens/ForceBar.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/Tweens.h"
#include "platform/widgets/RectTransform.h"

namespace game {

void ForceBar::StopRunning() {
    handleAnimation.Pause();
}

int ForceBar::GetValue() const {
    if (values.empty()) return 0;
    // Segments are equally wide: 900 units over five values give 180 each, so x = 400 falls in
    // index 2 and returns 6.
    const float width = (MaxPosition - MinPosition) / float(values.size());
    const float x = handle ? handle->AnchoredPosition().x : 0.f;
    const int index = width > 0.f ? int(std::floor(x / width)) : 0;
    // At the right end x = 900 gives index 5, which the clamp brings back to 4.
    return values[size_t(std::clamp(index, 0, int(values.size()) - 1))];
}

void ForceBar::OnEnable() {
    platform::RectTransform* moved = handle.Get();
    if (!moved) return;
    handleAnimation.Kill();
    // The getter supplies the tween's start, so the handle goes back to 0 before the tween is
    // made.
    moved->SetAnchoredPosition({0.f, moved->AnchoredPosition().y});
    const platform::Ref<platform::RectTransform> target = moved;
    handleAnimation = platform::tween::To(
                          *this, [target] { return target ? target->AnchoredPosition().x : 0.f; },
                          [target](float x) {
                              if (target) target->SetAnchoredPosition({x, target->AnchoredPosition().y});
                          },
                          MaxPosition - MinPosition, secondsPerSweep)
                          .SetEase(platform::Ease::Linear)
                          .SetLoops(-1, platform::LoopType::Yoyo);
}

void ForceBar::OnDisable() {
    handleAnimation.Kill();
}

}  // namespace game
