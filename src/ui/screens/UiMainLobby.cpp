/*
 * Drives the lobby: it lays out the level and play labels, starts the level and opens the other
 * screens through the UI controller. The controller is looked up through the game manager at each
 * use, and a missing one makes the tap do no more than click. The gift box runs over several
 * steps: a tap starts a rewarded request, its callback hides the box, and a random draw then gives
 * a locked shop item or coins.
 */
#include "ui/screens/UiMainLobby.h"

#include <vector>

#include <fmt/format.h>

#include "core/audio/SoundData.h"
#include "core/audio/SoundManager.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/flow/GameManager.h"
#include "platform/math/RandomGenerator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "services/ads/RewardedRequest.h"
#include "ui/UiController.h"
#include "ui/reward/RewardEndGame.h"
#include "ui/shop/ShopCharacter.h"

namespace game {

namespace {

/// The play label's place and size on the first level, where it is larger, and on every later one.
const platform::Vec2 kFirstPlayLabelAt{0.f, 450.f};
const platform::Vec2 kFirstPlayLabelSize{1205.4f, 243.6f};
const platform::Vec2 kPlayLabelAt{0.f, 227.f};
const platform::Vec2 kPlayLabelSize{861.f, 174.f};
constexpr int kHackGold = 100000;

void PlayButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

// Null when either the game manager or its controller is missing, so callers have to test the
// result.
UiController* Registry() {
    GameManager* root = GameManager::Instance();
    return root ? root->uiController.Get() : nullptr;
}

/// A random id of the shop's list of `kind` that is locked and not a wheel prize, or -1.
int RandomLockedId(TypeEquipment kind) {
    const UiController* ui = Registry();
    const ShopCharacter* shop = ui ? ui->shopCharater.Get() : nullptr;
    const PlayerDataManager* store = PlayerDataManager::Instance();
    // A missing shop, list or store gives the same -1 as an empty choice, so the gift falls back
    // to coins.
    if (!shop || !shop->dataShopSkin || !store) return -1;
    // Each kind other than SKIN reads the hat list, so call this with SKIN or HAT only.
    const auto& list =
        kind == TypeEquipment::SKIN ? shop->dataShopSkin->listDataShopSkins : shop->dataShopSkin->listDataShopHats;
    std::vector<int> ids;
    for (const DataShop& item : list) {
        // Wheel prizes are left out even while locked, so the gift box does not give away what the
        // wheel is there to offer.
        if (!store->GetUnlockSkin(kind, item.idSkin) && !HasFlag(item.typeUnlock, TypeUnlockSkin::SPIN)) {
            ids.push_back(item.idSkin);
        }
    }
    if (ids.empty()) return -1;
    // The upper bound is exclusive: three ids give an index from 0 to 2. The empty list has to be
    // ruled out first, as it has no valid index.
    return ids[size_t(platform::Random().Range(0, int(ids.size())))];
}

}  // namespace

void UiMainLobby::Start() {
    if (btnHide) btnHide->onClick.Add(this, [this] { OnClickBtnPlay(); });
    if (btnLuckySpin) btnLuckySpin->onClick.Add(this, [this] { OnClickBtnSpin(); });
    if (btnShop) btnShop->onClick.Add(this, [this] { OnClickBtnShopEvent(); });
    if (btnSetting) btnSetting->onClick.Add(this, [this] { OnClickBtnSetting(); });
    // Filled in here as well, so the labels are right even before the first call of Show.
    Init();
}

void UiMainLobby::Init() {
    GameManager* root = GameManager::Instance();
    if (!root) return;
    const int displayLevel = root->GetDataLevel().displayLevel;
    if (txtCurrentLevel) txtCurrentLevel->SetText(fmt::format("Level {}", displayLevel));
    if (platform::RectTransform* label = txtBtnPlay.Get()) {
        // A level of 0 or below is laid out like the first one.
        const bool isFirst = displayLevel <= 1;
        label->SetAnchoredPosition(isFirst ? kFirstPlayLabelAt : kPlayLabelAt);
        label->SetSizeDelta(isFirst ? kFirstPlayLabelSize : kPlayLabelSize);
    }
}

void UiMainLobby::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // Refreshed at each showing, because the display level may have moved on since the last one.
    if (isShown) Init();
}

void UiMainLobby::ActiveMainLobby() {
    Show(true, true);
}

void UiMainLobby::OnClickBtnPlay() {
    GameManager* game = GameManager::Instance();
    // Until there is a current level the tap is ignored without a sound, and the lobby stays up
    // for another try.
    if (!game || !game->CurrentLevelManager()) return;
    game->StartCurrentLevel();
    Show(false, true);
    SoundManager* sound = SoundManager::Instance();
    if (sound && sound->soundData) sound->PlayFxSound(sound->soundData->AudioClickStart);
}

void UiMainLobby::OnClickBtnSpin() {
    if (UiController* ui = Registry()) ui->OpenLuckyWheel();
    PlayButtonSound();
}

void UiMainLobby::OnClickBtnShopEvent() {
    if (UiController* ui = Registry()) ui->OpenShopEvent();
    PlayButtonSound();
}

void UiMainLobby::OnClickBtnSetting() {
    PlayButtonSound();
}

void UiMainLobby::OnClickBtnGift() {
    // The patient request puts up the waiting overlay itself.
    giftRequest.Stop();
    // Kept in the member so that the next tap can stop this request before it asks again; two
    // requests left waiting could each pay a gift.
    giftRequest = RewardedRequest::AskPatiently(
        *this, [this](int watched) { OnRewardGift(watched); }, "video_reward_gift_box");
}

void UiMainLobby::OnRewardGift(int) {
    // The box goes before the gift is chosen, so it cannot be tapped again whichever branch
    // follows.
    if (btnGift) btnGift->Node().SetActive(false);
    GameManager* root = GameManager::Instance();
    if (!root) return;
    // A draw of 85 tries for an item and 79 goes straight to coins. When neither a skin nor a hat
    // is left, 85 falls through to the coins too.
    if (platform::Random().Range(0, 100) >= kGiftItemThreshold) {
        const int skin = GetIdSkin();
        const int hat = GetIdHat();
        if (skin != -1 || hat != -1) {
            RewardEndGame reward;
            // The skin wins when both were found; the hat is used only if no skin is left.
            reward.Type = skin != -1 ? TypeEquipment::SKIN : TypeEquipment::HAT;
            reward.Id = skin != -1 ? skin : hat;
            if (UiController* ui = Registry()) ui->OpenPopupReward(reward, TypeDialogReward::LUCKY_WHEEL);
            if (PlayerDataManager* store = PlayerDataManager::Instance()) store->SetUnlockSkin(reward.Type, reward.Id);
            return;
        }
    }
    // With the exclusive upper bound the coins run from 200 to 999.
    root->GetProfile().AddGold(platform::Random().Range(kGiftGoldMin, kGiftGoldMax), "gift_box");
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundReward();
}

// Draws anew at each call, so a caller that needs the same id twice must keep the result.
int UiMainLobby::GetIdSkin() const {
    return RandomLockedId(TypeEquipment::SKIN);
}

int UiMainLobby::GetIdHat() const {
    return RandomLockedId(TypeEquipment::HAT);
}

void UiMainLobby::OnClickShopSkin() {
    if (UiController* ui = Registry()) ui->OpenShopCharacter();
    PlayButtonSound();
}

void UiMainLobby::OnClickBtnImposter() {
    if (GameManager* game = GameManager::Instance()) game->StartCurrentLevel();
    Show(false, true);
    PlayButtonSound();
}

void UiMainLobby::ShowAniHide() {
    Show(false, true);
}

void UiMainLobby::Hack() {
    if (GameManager* root = GameManager::Instance()) root->GetProfile().AddGold(kHackGold);
}

}  // namespace game
