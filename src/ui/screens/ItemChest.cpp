/*
 * Turns one key into the content of one chest, either random coins or the visit's prize. Init puts
 * the chest back to its closed look and keeps a reference to the room, and the button handler then
 * works against that room. The handler reads and writes the room's NumberWatchVideo and
 * IsOpenPrize, so what one chest gives depends on what was opened before it. After the key is
 * spent, the room redraws its own key marks and buttons.
 */
#include "ui/screens/ItemChest.h"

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
#include "ui/popup/PopupDialogCanvas.h"
#include "ui/reward/RewardIcon.h"
#include "ui/screens/PopupChestKey.h"

namespace game {

namespace {

void SetShown(platform::Component* widget, bool isShown) {
    if (widget) widget->Node().SetActive(isShown);
}

}  // namespace

void ItemChest::Start() {
    if (btnChest) btnChest->onClick.Add(this, [this] { OnClickBtnChest(); });
}

void ItemChest::Init(PopupChestKey& popup, const RewardEndGame& reward) {
    popupChestKey = &popup;
    _reward = reward;
    SetShown(btnChest.Get(), true);
    if (objRewardCoin) objRewardCoin->SetActive(false);
    SetShown(txtAmountCoin.Get(), false);
    SetShown(imgIconReward.Get(), false);
    if (objLight) objLight->SetActive(false);
    popup.IsOpenPrize = false;
}

void ItemChest::OnClickBtnChest() {
    GameManager* game = GameManager::Instance();
    PopupChestKey* room = popupChestKey.Get();
    // A chest whose Init has not run has no room yet, so a press ends here and costs nothing.
    if (!game || !room) return;
    Profile& profile = game->GetProfile();
    // Checked before the chest changes its look, so a press without keys leaves it closed and
    // ready for a later try.
    if (profile.GetKey() <= 0) {
        if (PopupDialogCanvas* dialog = PopupDialogCanvas::Instance()) {
            dialog->Show(std::string(PopupChestKey::kNotEnoughKey));
        }
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundReward();
    if (objLight) objLight->SetActive(true);
    SetShown(btnChest.Get(), false);

    const std::string analytic(Helper::VideoRewardChestKey);
    // Coins come out until a video has been granted, and again once the prize is out. With three
    // keys and no video, three chests pay coins; after one video the next chest gives the prize
    // and the two after it pay coins.
    if (room->NumberWatchVideo < 1 || room->IsOpenPrize) {
        const int amount = Helper::GetRandomGoldReward();
        if (objRewardCoin) objRewardCoin->SetActive(true);
        if (txtAmountCoin) {
            txtAmountCoin->SetText(fmt::format("+{0}", amount));
            SetShown(txtAmountCoin.Get(), true);
        }
        SetShown(imgIconReward.Get(), false);
        profile.AddGold(amount, analytic);
    } else {
        if (objRewardCoin) objRewardCoin->SetActive(false);
        // Set on the room, not on the chest, so the other chests go back to coins.
        room->IsOpenPrize = true;
        // A prize the player already owns is paid out as its replacement coins under the coin
        // icon.
        if (RewardIcon::IsOwned(_reward)) {
            if (imgIconReward) imgIconReward->sprite = RewardIcon::CoinIcon();
            if (txtAmountCoin) {
                txtAmountCoin->SetText(fmt::format("+{0}", _reward.NumberCoinReplace));
                SetShown(txtAmountCoin.Get(), true);
            }
            profile.AddGold(_reward.NumberCoinReplace);
        } else {
            SetShown(txtAmountCoin.Get(), false);
            if (imgIconReward) imgIconReward->sprite = RewardIcon::ItemIcon(_reward.Type, _reward.Id);
            if (PlayerDataManager* data = PlayerDataManager::Instance()) data->SetUnlockSkin(_reward.Type, _reward.Id);
        }
        SetShown(imgIconReward.Get(), true);
        // The index moves on whether the prize came as an item or as coins, but not for a plain
        // coin chest.
        if (PlayerDataManager* data = PlayerDataManager::Instance()) {
            data->SetCurrentIndexRewardEndGame(data->GetCurrentIndexRewardEndGame() + 1);
        }
    }
    // The key must be taken before the layout call, which reads the held count: going from 1 to 0
    // is what brings up the video and done buttons.
    profile.AddKey(-1, analytic);
    room->SetLayoutKey();
}

}  // namespace game
