/*
 * Presents one prize and turns its buttons into a payment or a refusal. `Init` copies the prize
 * into `_reward` and chooses the buttons, so it has to run before a click. Claim pays directly,
 * while the video and x2 buttons go through `RewardedRequest::Ask` and pay from its callback. Both
 * ways end in `OnRewardedVideo`, which pays from `_reward`, moves the stored end-of-level prize on
 * and closes the dialog.
 */
#include "ui/popup/PopupRewardEndGame.h"

#include <fmt/format.h>

#include "core/audio/SoundManager.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/flow/GameManager.h"
#include "core/util/Helper.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"
#include "services/ads/RewardedRequest.h"
#include "services/analytics/TolvikRemoteConfig.h"
#include "ui/reward/RewardIcon.h"

namespace game {

namespace {

void SetShown(const platform::Ref<platform::Button>& button, bool isShown) {
    if (button) button->Node().SetActive(isShown);
}

}  // namespace

void PopupRewardEndGame::Awake() {
    // Claiming needs no video, so the handler passes 1 itself, a value that gets past the check at
    // the top of `OnRewardedVideo`.
    if (btnClaim) btnClaim->onClick.Add(this, [this] { OnRewardedVideo(1); });
    if (btnX2) btnX2->onClick.Add(this, [this] { OnClickBtnX2(); });
    if (btnVideo) btnVideo->onClick.Add(this, [this] { OnClickBtnVideo(); });
    if (btnClose) btnClose->onClick.Add(this, [this] { OnClickBtnClose(); });
}

void PopupRewardEndGame::Init(const RewardEndGame& reward, TypeDialogReward type) {
    _reward = reward;
    if (objParentRewards) objParentRewards->SetActive(false);
    if (imgIcon) imgIcon->sprite = RewardIcon::CoinIcon();
    if (txtCoinReplace) {
        txtCoinReplace->SetText(fmt::format("+{0}", reward.NumberCoinReplace));
        txtCoinReplace->Node().SetActive(true);
    }
    // Another type leaves the four buttons as they were.
    if (type != TypeDialogReward::LUCKY_WHEEL && type != TypeDialogReward::END_GAME) return;
    const bool isWheel = type == TypeDialogReward::LUCKY_WHEEL;
    SetShown(btnClaim, isWheel);
    SetShown(btnX2, isWheel);
    SetShown(btnVideo, !isWheel);
    SetShown(btnClose, !isWheel);
}

void PopupRewardEndGame::OnClickBtnVideo() {
    // The answer can arrive after the popup is gone, so the callback holds a `Ref` and looks the
    // popup up again instead of capturing `this`.
    const platform::Ref<PopupRewardEndGame> self = this;
    RewardedRequest::Ask(
        [self](int x) {
            if (PopupRewardEndGame* popup = self.Get()) popup->OnRewardedVideo(x);
        },
        std::string(Helper::VideoRewardEndGame));
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void PopupRewardEndGame::OnClickBtnX2() {
    const platform::Ref<PopupRewardEndGame> self = this;
    RewardedRequest::Ask(
        [self](int x) {
            PopupRewardEndGame* popup = self.Get();
            if (!popup) return;
            // Payment reads the stored copy, so the doubling has to come first: 250 coins become
            // 500.
            popup->_reward.NumberCoinReplace *= 2;
            popup->OnRewardedVideo(x);
        },
        std::string(Helper::VideoRewardEndGame));
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void PopupRewardEndGame::OnClickBtnClose() {
    // The setting is true by default, and then refusing gives the prize up and the next one
    // becomes current. When it is false the stored index stays, and the same prize remains
    // current.
    if (TolvikRemoteConfig::GetBoolConfig(kLoseItConfig, true)) SetupNextReward();
    OnBackPressed();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void PopupRewardEndGame::OnRewardedVideo(int x) {
    if (x <= 0 && !IsShow()) return;
    PlayerDataManager* data = PlayerDataManager::Instance();
    // Coin prizes count as owned and are paid here too. An item not yet owned is unlocked and
    // equipped instead, and pays no coins.
    if (RewardIcon::IsOwned(_reward)) {
        if (GameManager* game = GameManager::Instance()) game->GetProfile().AddGold(_reward.NumberCoinReplace);
    } else if (data) {
        data->SetUnlockSkin(_reward.Type, _reward.Id);
        data->SetIdEquipSkin(_reward.Type, _reward.Id);
    }
    SetupNextReward();
    OnBackPressed();
}

void PopupRewardEndGame::SetupNextReward() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (!data) return;
    // Progress is cleared with the step, so wins toward the old prize do not count for the next.
    // The index may pass the end of the list here; `PopupShowRewards::SetupRewardEndGame` wraps it
    // when it next reads it.
    data->SetProcessReceiveRewardEndGame(0);
    data->SetCurrentIndexRewardEndGame(data->GetCurrentIndexRewardEndGame() + 1);
}

void PopupRewardEndGame::ActiveReward() {
    if (objParentRewards) objParentRewards->SetActive(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundReward();
}

}  // namespace game
