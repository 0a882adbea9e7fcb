/*
 * Stores the time left, cut off at 0, and shows it rounded to whole seconds through
 * `OverTimePulse`.
 */
#include "ui/ingame/UiRemainTimeToPlay.h"

#include <algorithm>
#include <cmath>

#include "core/util/Helper.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"
#include "ui/ingame/OverTimePulse.h"

namespace game {

namespace {

constexpr int kSecondsPerMinute = 60;

}  // namespace

void UiRemainTimeToPlay::ActiveUI(bool isActive) {
    Node().SetActive(isActive);
    // Clears the red that an earlier countdown may have left.
    if (txtTime) txtTime->color = platform::colors::kWhite;
}

void UiRemainTimeToPlay::SetLayout(float seconds) {
    timeRemain = std::max(seconds, 0.f);
    if (!txtTime) return;
    // 64.6 rounds to 65, shown as 1 minute and 5 seconds; the red threshold is still tested
    // against 64.6.
    const int whole = int(std::lround(timeRemain));
    OverTimePulse::Show(*txtTime, Helper::FormatTime(whole / kSecondsPerMinute, whole % kSecondsPerMinute), timeRemain);
}

}  // namespace game
