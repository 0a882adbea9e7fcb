/*
 * Runs a spin from the button press to the payout and keeps the free-spin countdown. A free press
 * or a rewarded video leads to StartRotateWheel, which draws the slot and stores the new counts
 * before the wheel turns; OnCompleteRotate then pays that slot and calls Init to redraw from the
 * stored data. The slot number is held in slotWheel between the two steps, so the buttons are
 * locked while the wheel turns. Init also derives the remaining wait from the stored time, and
 * Update counts it down while the screen runs.
 */
#include "ui/screens/LuckyWheel.h"

#include <algorithm>
#include <chrono>

#include "core/audio/SoundManager.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/flow/GameManager.h"
#include "core/util/Helper.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"
#include "services/ads/RewardedRequest.h"
#include "services/reminders/NotificationManager.h"
#include "ui/UiController.h"
#include "ui/reward/RewardIcon.h"
#include "ui/screens/ItemFreeReward.h"
#include "ui/screens/RewardLuckyWheel.h"

namespace game {

namespace {

constexpr float kDegreesPerTurn = 360.f;
constexpr float kSecondsPerHour = 3600.f;
constexpr float kSecondsPerMinute = 60.f;
/// Canvas units of the progress point above the bar.
constexpr float kPointHeight = 55.f;

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

/// The item kind of a wheel slot; `COIN` for the kinds that hold no item.
TypeEquipment ItemKind(TypeGift type) {
    // GOLD ends up in the default as well, so a caller has to test for gold before it reads COIN
    // as a slot without an item.
    switch (type) {
        case TypeGift::HAT: return TypeEquipment::HAT;
        case TypeGift::SKIN: return TypeEquipment::SKIN;
        case TypeGift::PET: return TypeEquipment::PET;
        default: return TypeEquipment::COIN;
    }
}

/// Seconds since the stored time of the last free spin; a text that holds no time reads as long ago, so that a damaged
/// record gives the spin rather than withholding it.
float SecondsSinceFreeSpin(const PlayerDataManager& data) {
    const auto last = Helper::ParseDateTime(data.GetTimeLoginSpinFreeWheel());
    // Returning the whole wait makes the remainder in Init exactly 0, which counts as ready.
    if (!last) return LuckyWheel::kFreeSpinSeconds;
    return std::chrono::duration<float>(platform::Calendar::Now() - *last).count();
}

}  // namespace

void LuckyWheel::Start() {
    if (btnFreeSpin) btnFreeSpin->onClick.Add(this, [this] { OnClickBtnFreeSpin(); });
    if (btnVideoSpin) btnVideoSpin->onClick.Add(this, [this] { OnClickBtnVideoSpin(); });
    // The bar's measured width replaces the default, so the progress point follows the real
    // layout.
    if (imgBarProcessWatchVideo) WidthBar = imgBarProcessWatchVideo->GetRectTransform().Size().x;
}

void LuckyWheel::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (isShown) Init();
}

void LuckyWheel::OnBackPressed() {
    UICanvas::OnBackPressed();
    PlayClick();
}

// Redraws the screen from stored data, both on opening and after a spin, so it must give the right
// result however often it runs.
void LuckyWheel::Init() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (!data || !data->dataLuckyWheel) return;
    const DataLuckyWheel& table = *data->dataLuckyWheel;
    // The countdown is stopped first and started again below only if some of the wait is left.
    isCoutdown = false;
    // The shorter of the two lists sets the limit, so a table and a layout of different lengths do
    // not run out of bounds.
    for (size_t i = 0; i < table.ListDataRewrds.size() && i < listItemRewards.size(); ++i) {
        if (listItemRewards[i]) listItemRewards[i]->Init(table.ListDataRewrds[i]);
    }
    const bool isFree = data->GetFreeSpin();
    if (btnFreeSpin) btnFreeSpin->interactable = isFree;

    for (size_t i = 0; i < listItemFreeSpin.size() && i < table.ListDataReceiveFrees.size(); ++i) {
        if (listItemFreeSpin[i]) listItemFreeSpin[i]->Init(table.ListDataReceiveFrees[i]);
    }
    const int spins = data->GetNumberWatchVideoSpin();
    if (txtNumberWatchVideo) txtNumberWatchVideo->SetText(std::to_string(spins));
    // Capped at the bar's end: 5 spins fill 0.25 of it, and 25 spins fill it whole, like 20.
    const float share = std::min(float(spins) / float(kMilestoneSpins), 1.f);
    if (rectPointNumberWatchVideoSpin)
        rectPointNumberWatchVideoSpin->SetAnchoredPosition({WidthBar * share, kPointHeight});
    if (imgBarProcessWatchVideo) imgBarProcessWatchVideo->SetFillAmount(share);

    if (!isFree) {
        // Measured from the stored time, so the wait also runs while the game is closed. Two hours
        // after a free spin, 25200 - 7200 leaves 18000 seconds, or 5 hours.
        totalTimeReset = kFreeSpinSeconds - SecondsSinceFreeSpin(*data);
        if (totalTimeReset <= 0.f) {
            SetFreeSpinReady();
        } else {
            isCoutdown = true;
            ShowClock();
            if (objClockFreeSpin) objClockFreeSpin->SetActive(true);
            if (txtFreeSpin) txtFreeSpin->SetActive(false);
        }
    }

    // The current time is stored along with the refilled count, so that opening the wheel again on
    // the same day does not refill it.
    if (Helper::CheckNewDay(data->GetTimeLoginSpinVideo())) {
        data->SetNumberWatchDailyVideo(table.NumberSpinDaily);
        data->SetTimeLoginSpinVideo(Helper::DateTimeText(platform::Calendar::Now()));
    }
}

// Adds up frame time and moves the countdown in steps of one second, so the label is not rewritten
// on each frame.
void LuckyWheel::Update() {
    if (!isCoutdown) return;
    _time += platform::Time::RealDelta();
    if (_time < 1.f) return;
    _time = 0.f;
    totalTimeReset -= 1.f;
    if (totalTimeReset <= 0.f) {
        // Stopped before the button is released, since SetFreeSpinReady leaves this flag to its
        // callers.
        isCoutdown = false;
        SetFreeSpinReady();
        return;
    }
    ShowClock();
}

void LuckyWheel::ShowClock() {
    if (!txtClockFreeSpin) return;
    const int seconds = int(totalTimeReset);
    // Splits the seconds into whole hours and minutes: 9000 seconds give 2 hours, and the 1800
    // left over give 30 minutes.
    txtClockFreeSpin->SetText(Helper::FormatTimeIgnorSecond(
        int(float(seconds) / kSecondsPerHour), int(float(seconds % int(kSecondsPerHour)) / kSecondsPerMinute), true));
}

// Shared by Init and Update for a wait that has run out. It changes the display and the button but
// not the stored free-spin flag; a later Init reaches the same result through the elapsed time.
void LuckyWheel::SetFreeSpinReady() {
    totalTimeReset = 0.f;
    if (objClockFreeSpin) objClockFreeSpin->SetActive(false);
    if (txtFreeSpin) txtFreeSpin->SetActive(true);
    if (btnFreeSpin) btnFreeSpin->interactable = true;
}

void LuckyWheel::OnClickBtnFreeSpin() {
    PlayClick();
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (!data) return;
    // The flag and the time are stored before the wheel turns, so the Init that follows the spin
    // finds the free spin taken and brings up the clock.
    data->SetFreeSpin(false);
    data->SetTimeLoginSpinFreeWheel(Helper::DateTimeText(platform::Calendar::Now()));
    StartRotateWheel(true);
    isCoutdown = true;
    totalTimeReset = kFreeSpinSeconds;
    if (NotificationManager* reminders = NotificationManager::Instance()) reminders->SendNotiLuckyWheel();
}

void LuckyWheel::OnClickBtnVideoSpin() {
    PlayClick();
    // The answer can come after the screen has gone, so the callback holds a reference it can test
    // instead of a bare pointer.
    const platform::Ref<LuckyWheel> self = this;
    RewardedRequest::AskPatiently(
        *this,
        [self](int x) {
            if (LuckyWheel* wheel = self.Get()) wheel->OnRewardVideo(x);
        },
        std::string(Helper::VideoRewardLuckyWheel));
}

void LuckyWheel::OnRewardVideo(int x) {
    if (x > 0 || IsShow()) StartRotateWheel(false);
}

void LuckyWheel::StartRotateWheel(bool isFree) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundSpin();
    // Both buttons are locked because a second spin would overwrite slotWheel before the first one
    // is paid. OnCompleteRotate releases the video button, and Init decides about the free one.
    if (btnFreeSpin) btnFreeSpin->interactable = false;
    if (btnVideoSpin) btnVideoSpin->interactable = false;
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (!data || !data->dataLuckyWheel) return;
    // The result is fixed here, and the turn just shows it.
    slotWheel = data->dataLuckyWheel->GetIdLuckyWheel();
    // CalculateAngle counts from the other end, hence the subtraction: slot 3 is passed as 5 and
    // ends at -(45 * 5) - 1800 = -2025 degrees.
    angleTarget = CalculateAngle(NUMBER_PIECE_OF_WHEEL - slotWheel);
    if (wheel) {
        const platform::Ref<LuckyWheel> self = this;
        platform::tween::LocalRotate(*wheel, angleTarget, TIME_ROTATE, platform::RotateMode::WholeTurns)
            .SetEase(platform::Ease::InOutCubic)
            .OnComplete([self] {
                if (LuckyWheel* spun = self.Get()) spun->OnCompleteRotate();
            });
    }
    // A video spin uses up one of the day's count, which stops at zero; a free spin leaves it
    // alone.
    if (!isFree) data->SetNumberWatchDailyVideo(std::max(data->GetNumberWatchDailyVideo() - 1, 0));
    // Free and video spins both count towards the milestones. The new count has to be stored
    // before Init runs at the end of the spin, because the milestones read it there.
    data->SetNumberWatchVideoSpin(data->GetNumberWatchVideoSpin() + 1);
    // With no wheel object there is no tween to report the end, so the spin is paid at once. This
    // comes last so that both counts are already stored.
    if (!wheel) OnCompleteRotate();
}

void LuckyWheel::OnCompleteRotate() {
    if (btnVideoSpin) btnVideoSpin->interactable = true;
    PlayerDataManager* data = PlayerDataManager::Instance();
    GameManager* game = GameManager::Instance();
    if (!data || !game || !data->dataLuckyWheel) return;
    const auto& slots = data->dataLuckyWheel->ListDataRewrds;
    // A slot outside the table pays nothing; a negative number turns into a huge one in the cast
    // and fails the same test.
    if (size_t(slotWheel) < slots.size()) {
        const DataRewardLuckyWheel& slot = slots[size_t(slotWheel)];
        SoundManager* sound = SoundManager::Instance();
        const TypeEquipment kind = ItemKind(slot.Type);
        if (slot.Type == TypeGift::GOLD) {
            game->GetProfile().AddGold(slot.Amount, std::string(kCoinAnalytic));
            if (sound) sound->PlaySoundReward();
        } else if (kind != TypeEquipment::COIN) {
            // An item that is already owned is paid as its replacement coins, without a dialog.
            if (data->GetUnlockSkin(kind, slot.IdType)) {
                game->GetProfile().AddGold(slot.NumberCoinReplace, std::string(kCoinAnalytic));
                if (sound) sound->PlaySoundReward();
            } else {
                RewardEndGame reward;
                reward.Type = kind;
                reward.Id = slot.IdType;
                if (UiController* ui = game->GetUiController()) {
                    ui->OpenPopupReward(reward, TypeDialogReward::LUCKY_WHEEL);
                }
                data->SetUnlockSkin(kind, slot.IdType);
            }
        }
    }
    // Runs after the payout so that the redraw sees the new unlocks and spin count; a milestone
    // reached by this spin is handed out here.
    Init();
}

platform::Vec3 LuckyWheel::CalculateAngle(int indexPrize) {
    // One slot is 360 / 8 = 45 degrees, and five whole turns add 1800. Both are negative, so the
    // turns and the slot offset run the same way.
    return {0.f, 0.f,
            -(kDegreesPerTurn / float(NUMBER_PIECE_OF_WHEEL)) * float(indexPrize) -
                float(NUMBER_ROTATE_AROUND) * kDegreesPerTurn};
}

}  // namespace game
