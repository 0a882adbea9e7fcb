/*
 * Runs the daily-gift button from its own copy of the `DailyGift` record. `Start` loads the copy,
 * and `Update` asks it whether a gift is ready and sets the label, glow and pulse to match. A
 * click takes the gift in that copy, which also saves it, and hands a coin prize to the reward
 * dialog; the next `Update` then turns to the countdown.
 */
#include "ui/screens/DailyGiftUI.h"

#include <fmt/format.h>

#include "core/audio/SoundManager.h"
#include "core/flow/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/UiController.h"
#include "ui/reward/RewardEndGame.h"

namespace game {

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
/// The pulse's largest scale, and seconds from rest to it.
constexpr float kPulseScale = 1.12f;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

// Shows the two largest units and drops the rest, so 3661 gives "1h 1m". At the borders, 3600
// gives "1h 0m", 60 gives "1m 0s" and 59 gives "59s".
std::string DailyGiftUI::FormatTime(int t) {
    if (t >= kSecondsPerHour)
        return fmt::format("{0}h {1}m", t / kSecondsPerHour, t % kSecondsPerHour / kSecondsPerMinute);
    if (t < kSecondsPerMinute) return fmt::format("{0}s", t);
    return fmt::format("{0}m {1}s", t / kSecondsPerMinute, t % kSecondsPerMinute);
}

void DailyGiftUI::Start() {
    dailyGift = DailyGift::Instance();
    if (btnReward) btnReward->onClick.Add(this, [this] { OnClickBtnReward(); });
    Update();  // the first frame shown already tells the truth
}

void DailyGiftUI::Update() {
    // This call may also reset the copy's cycle, which is how the gifts start over while the
    // screen stays open.
    if (dailyGift.IsAvailable()) {
        if (btnReward && !btnReward->interactable) {
            btnReward->interactable = true;
            if (glow) glow->SetActive(true);
        }
        if (timer) timer->SetText(std::string(kFree));
        SetPulse(true);
        return;
    }
    UpdateTime();
    if (btnReward) btnReward->interactable = false;
    if (glow) glow->SetActive(false);
    SetPulse(false);
}

void DailyGiftUI::UpdateTime() {
    if (timer) timer->SetText(FormatTime(dailyGift.TimeToNextOpen()));
}

void DailyGiftUI::SetPulse(bool isPlaying) {
    if (!pulse) return;
    if (isPlaying) {
        // `Update` calls this repeatedly, so a live tween is kept; starting a new one each time
        // would never let the pulse run its course.
        if (!scaleAnim.IsAlive()) {
            // Loops without end, growing to 1.12 in half a second and shrinking back in the next
            // half.
            scaleAnim = platform::tween::Scale(*pulse, kPulseScale, kPulseSeconds)
                            .SetEase(platform::Ease::InOutQuad)
                            .SetLoops(-1, platform::LoopType::Yoyo);
        }
        scaleAnim.Play();
        return;
    }
    // Killing the tween would leave the object at whatever scale it had reached, so the rest size
    // is set explicitly.
    pulse->SetLocalScale(platform::Vec3(1.f));
    scaleAnim.Kill();
}

void DailyGiftUI::OnClickBtnReward() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
    // The gift is recorded as taken before the dialog opens, so it is spent however the dialog
    // ends.
    dailyGift.Open();
    RewardEndGame reward;
    // A `COIN` prize counts as owned, so the dialog pays `NumberCoinReplace` and `Id` plays no
    // part.
    reward.Type = TypeEquipment::COIN;
    reward.Id = 0;
    reward.NumberCoinReplace = platform::Random().Range(kMinCoins, kMaxCoins);
    const GameManager* game = GameManager::Instance();
    if (UiController* ui = game ? game->GetUiController() : nullptr) {
        // `LUCKY_WHEEL` gives the dialog its claim and x2 buttons.
        ui->OpenPopupReward(reward, TypeDialogReward::LUCKY_WHEEL);
    }
}

}  // namespace game
