#include "ui/ingame/UILevelInfo.h"

#include <fmt/format.h>

#include "core/audio/SoundManager.h"
#include "core/level/LevelManager.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Text.h"

namespace game {

namespace {

// The clock's pulse for each of its last seconds.
const platform::Vec3 kOverTimePunch{1.2f, 1.2f, 1.2f};
constexpr float kOverTimePunchSeconds = 0.2f;
constexpr int kOverTimeVibrato = 5;
constexpr float kOverTimeElasticity = 1.f;
constexpr int kSecondsPerMinute = 60;

// Whole minutes and seconds, as a duration reads: the part of a second left over is dropped.
std::string FormatClock(float seconds) {
    const int whole = seconds > 0.f ? int(seconds) : 0;
    return fmt::format("{:02}:{:02}", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

}  // namespace

void UILevelInfo::Show(bool isShown, bool) {
    isShow = isShown;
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
    std::string text = FormatClock(level->GameTime());
    if (level->GameTime() < kOverTimeSeconds) {
        if (text != clock->GetText()) {
            clock->color = platform::colors::kRed;
            platform::tween::PunchScale(clock->Node(), kOverTimePunch, kOverTimePunchSeconds, kOverTimeVibrato,
                                        kOverTimeElasticity);
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundOverTime();
        }
    } else {
        clock->color = platform::colors::kWhite;
    }
    clock->SetText(std::move(text));
}

}  // namespace game
