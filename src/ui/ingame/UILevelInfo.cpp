/*
 * Copies the level's counts and clock into their labels, reading `LevelManager` afresh at each
 * call. `OverTimePulse` compares texts to find a new second, so the clock text has to stay the
 * same within one.
 */
#include "ui/ingame/UILevelInfo.h"

#include <fmt/format.h>

#include "core/level/LevelManager.h"
#include "core/util/Helper.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Text.h"
#include "ui/ingame/OverTimePulse.h"

namespace game {

namespace {

constexpr int kSecondsPerMinute = 60;

// Whole minutes and seconds, as a duration reads: the part of a second left over is dropped.
std::string FormatClock(float seconds) {
    // 125.9 becomes 125, shown as 2 minutes and 5 seconds; zero and negative times give 0.
    const int whole = seconds > 0.f ? int(seconds) : 0;
    return Helper::FormatTime(whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

}  // namespace

void UILevelInfo::Show(bool isShown, bool) {
    isShow = isShown;
    // Only the canvas is switched, so `UpdateUI` can still write the labels of a hidden panel.
    if (canvas) canvas->SetEnabled(isShown);
}

void UILevelInfo::Init() {
    UpdateUI();
}

void UILevelInfo::UpdateUI() {
    const LevelManager* level = LevelManager::Instance();
    if (!level) return;
    if (humanCountTxt) humanCountTxt->SetText(fmt::format("{}", level->HumanCount()));
    if (zombieCountTxt) zombieCountTxt->SetText(fmt::format("{}", level->ZombieCount()));
    platform::Text* clock = timeTxt.Get();
    if (!clock) return;
    OverTimePulse::Show(*clock, FormatClock(level->GameTime()), level->GameTime());
}

}  // namespace game
