/*
 * Counts a win toward the current end-of-level prize and animates the progress. `Show` with true
 * runs `SetupRewardEndGame`, which reads the stored index and count, draws the prize, adds the win
 * and starts the fills and the percentage count-up. Once the count reaches `NumberWin`, a routine
 * opens the reward dialog after a delay. The stored index is moved on by that dialog; here it is
 * just wrapped at the end of the list.
 */
#include "ui/popup/PopupShowRewards.h"

#include <fmt/format.h>

#include "core/data/PlayerDataManager.h"
#include "core/flow/GameManager.h"
#include "core/shared/Yielders.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"
#include "services/analytics/TolvikRemoteConfig.h"
#include "ui/UiController.h"
#include "ui/reward/RewardEndGame.h"
#include "ui/reward/RewardIcon.h"

namespace game {

namespace {

// Preference raised from 0 to 1 in `SetupRewardEndGame`.
constexpr std::string_view kShowRate = "showRate";

// Empties the image, then tweens it up to `to`. The lambdas hold a `Ref` and test it at each step,
// since the image may go before the tween ends.
void Fill(const platform::Ref<platform::SpriteImage>& image, platform::Component& owner, float to, float seconds) {
    if (!image) return;
    image->SetFillAmount(0.f);
    platform::tween::To(
        owner, [image] { return image ? image->FillAmount() : 0.f; },
        [image](float amount) {
            if (image) image->SetFillAmount(amount);
        },
        to, seconds);
}

}  // namespace

void PopupShowRewards::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (isShown) SetupRewardEndGame();
}

void PopupShowRewards::SetupRewardEndGame() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (!data || !dataRewards || dataRewards->Datas.empty()) return;
    if (txtCoinReward) txtCoinReward->Node().SetActive(false);
    // A negative stored index becomes 0 before the cast, which would otherwise turn it into a huge
    // number.
    size_t index = size_t(std::max(data->GetCurrentIndexRewardEndGame(), 0));
    // Past the last prize the list starts over: with 5 prizes, index 5 becomes 0. The wrapped
    // index is stored too, so that the dialog's next step counts on from 0.
    if (index >= dataRewards->Datas.size()) {
        index = 0;
        data->SetCurrentIndexRewardEndGame(0);
    }
    const RewardEndGame& reward = dataRewards->Datas[index];
    if (RewardIcon::IsOwned(reward)) {
        if (iconReward) iconReward->sprite = RewardIcon::CoinIcon();
        if (txtCoinReward) {
            txtCoinReward->SetText(fmt::format("+{0}", reward.NumberCoinReplace));
            txtCoinReward->Node().SetActive(true);
        }
    } else if (iconReward) {
        iconReward->sprite = RewardIcon::ItemIcon(reward.Type, reward.Id);
    }
    if (iconRewardBg && iconReward) iconRewardBg->sprite = iconReward->sprite;

    const int count = data->GetProcessReceiveRewardEndGame() + 1;
    data->SetProcessReceiveRewardEndGame(count);
    if (count < reward.NumberWin) {
        const GameManager* game = GameManager::Instance();
        const int displayLevel = game ? game->GetDataLevel().displayLevel : 0;
        // Reached on a win that does not complete a prize. The flag is raised once, when such a
        // win finds `displayLevel` at the configured level or above; a flag already set skips the
        // config lookup.
        if (platform::Preferences::Int(kShowRate) == 0 &&
            displayLevel >= TolvikRemoteConfig::GetIntConfig(kRateConfig, kRateConfigDefault)) {
            platform::Preferences::SetInt(kShowRate, 1);
        }
    } else {
        // Cleared at once and not with the dialog, which opens later and is skipped when there is
        // no `UiController` by then.
        data->SetProcessReceiveRewardEndGame(0);
        StartRoutine(OpenDialogSoon(index));
    }

    // `count` keeps its full value after the stored progress went back to 0, so the completing win
    // still draws a full bar. With `NumberWin` 3 the wins show 33%, 66% and 100%, the cast
    // dropping the fraction; a `NumberWin` of 0 counts as complete.
    const float fraction = reward.NumberWin > 0 ? float(count) / float(reward.NumberWin) : 1.f;
    Fill(imgProcessReward, *this, fraction, kFillSeconds);
    Fill(iconReward, *this, fraction, kFillSeconds);
    percentReward = int(fraction * 100.f);
    // Ends a count-up left over from an earlier call, which would otherwise write to `tmpPercent`
    // alongside the new one.
    tweenCoin.Kill();
    tmpPercent = 0;
    const platform::Ref<PopupShowRewards> self = this;
    tweenCoin = platform::tween::To(
                    *this, [self] { return self ? self->tmpPercent : 0; },
                    [self](int value) {
                        if (!self) return;
                        self->tmpPercent = value;
                        if (self->txtProcessReward) self->txtProcessReward->SetText(fmt::format("{0}%", value));
                    },
                    percentReward, kFillSeconds)
                    .OnComplete([self] {
                        if (self && self->txtProcessReward) {
                            self->txtProcessReward->SetText(fmt::format("{0}%", self->percentReward));
                        }
                    });
}

platform::Routine PopupShowRewards::OpenDialogSoon(size_t index) {
    co_await Yielders::Get(kDialogDelay);
    const GameManager* game = GameManager::Instance();
    UiController* ui = game ? game->GetUiController() : nullptr;
    // Looked up after the wait, because the game objects may have changed during it. The index is
    // tested again because `dataRewards` is public and can be replaced meanwhile.
    if (ui && dataRewards && index < dataRewards->Datas.size()) {
        ui->OpenPopupReward(dataRewards->Datas[index], TypeDialogReward::END_GAME);
    }
}

}  // namespace game
