/*
 * Drives one event-shop card from display to purchase and wear. `Init` stores the record and picks
 * the buttons; a press then pays coins or counts a video, changes the saved state through the
 * virtual unlock and equip hooks, and raises an event so that listeners can refresh. The base
 * class holds this flow, while the face and skin subclasses decide where ownership, icon and video
 * count are kept. Cards hold no ownership state of their own: it is read again from
 * `PlayerDataManager` at each `Init`.
 */
#include "ui/shop/ShopEventItem.h"

#include <fmt/format.h>

#include "characters/look/DataTexture.h"
#include "characters/look/NextBotData.h"
#include "core/audio/SoundManager.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/flow/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"
#include "services/ads/RewardedRequest.h"

namespace game {

namespace {

constexpr const char* kVideoPlacement = "video_shop_skin";

void ShowButton(const platform::Ref<platform::Button>& button, bool isShown) {
    if (button) button->Node().SetActive(isShown);
}

void PlayButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

Profile* GetProfile() {
    GameManager* root = GameManager::Instance();
    return root ? &root->GetProfile() : nullptr;
}

// Returns the shared list itself, not a copy, so removing a picture through it changes the list
// for everyone. Null when there is no game manager or no face data.
std::vector<SpritePtr>* Faces() {
    GameManager* root = GameManager::Instance();
    return root && root->nextBotData ? &root->nextBotData->images : nullptr;
}

}  // namespace

void ShopEventItem::Start() {
    if (btnVideo) btnVideo->onClick.Add(this, [this] { OnClickBtnVideo(); });
    if (btnCoin) btnCoin->onClick.Add(this, [this] { OnclickBtnCoin(); });
    if (btnUse) btnUse->onClick.Add(this, [this] { OnClickBtnEquip(); });
    if (btnRemove) btnRemove->onClick.Add(this, [this] { OnClickBtnUnequip(); });
}

void ShopEventItem::Init(const ItemEventData& data) {
    // Must come first: the icon, ownership, equipped state and video key below are all worked out
    // from `itemData.Id`, and the button handlers read the stored record later.
    itemData = data;
    if (icon) {
        icon->sprite = Icon();
        icon->preserveAspect = true;
    }
    // The four buttons exclude each other. An owned item shows either use or remove; one not owned
    // shows either coin or video, by its unlock type.
    if (IsOwned()) {
        ShowButton(btnCoin, false);
        ShowButton(btnVideo, false);
        const bool equipped = IsEquipped();
        ShowButton(btnUse, !equipped);
        ShowButton(btnRemove, equipped);
    } else {
        ShowButton(btnUse, false);
        ShowButton(btnRemove, false);
        ShowButton(btnCoin, data.UnlockType == EventUnlockType::COIN);
        ShowButton(btnVideo, data.UnlockType == EventUnlockType::VIDEO);
    }
    const Profile* profile = GetProfile();
    // Having exactly the price is enough: at a price of 100, 100 coins enable the button and 99 do
    // not. Without a profile it stays disabled.
    if (btnCoin) btnCoin->interactable = profile && profile->GetGold() >= data.goldPrice;
    if (txtCoin) txtCoin->SetText(fmt::format("{}", data.goldPrice));
    if (txtVideo) txtVideo->SetText(fmt::format("{}/{}", platform::Preferences::Int(VideoKey()), data.videoPrice));
}

void ShopEventItem::OnclickBtnCoin() {
    Profile* profile = GetProfile();
    // The coins may have gone since the card was filled; the price is never paid out of coins that are not there.
    if (!profile || profile->GetGold() < itemData.goldPrice) {
        if (btnCoin) btnCoin->interactable = false;
        return;
    }
    profile->AddGold(-itemData.goldPrice, "event_shop_item");
    UnlockEventItem();
    EquipEventItem();
    // Raised last, so a listener that refills the cards already sees the lower balance, the new
    // owner state and the item worn.
    OnEquip.Raise();
    PlayButtonSound();
}

void ShopEventItem::OnClickBtnVideo() {
    // The press itself earns nothing; coins and progress come only when the callback runs.
    RewardedRequest::Ask([this](int watched) { OnVideoReward(watched); }, kVideoPlacement);
    PlayButtonSound();
}

void ShopEventItem::OnVideoReward(int) {
    // The bonus is paid for each rewarded video, including those that do not yet unlock the item.
    // Progress does not depend on it: without a profile the video still counts.
    if (Profile* profile = GetProfile()) profile->AddGold(kVideoBonusGold, "video_shop_event_bonus");
    OnWatchVideo();
    OnEquip.Raise();
}

void ShopEventItem::OnWatchVideo() {
    const int count = platform::Preferences::Int(VideoKey()) + 1;
    platform::Preferences::SetInt(VideoKey(), count);
    // With a `videoPrice` of 3 and 2 videos stored, this one makes `count` 3 and unlocks the item.
    // `>=` also covers a stored count already beyond the price, for example after the price was
    // lowered.
    if (count >= itemData.videoPrice) {
        UnlockEventItem();
        EquipEventItem();
    }
}

void ShopEventItem::OnClickBtnEquip() {
    EquipEventItem();
    OnEquip.Raise();
}

void ShopEventItem::OnClickBtnUnequip() {
    UnequipEventItem();
    OnUnequip.Raise();
}

SpritePtr ShopEventNextbotItem::Icon() const {
    std::vector<SpritePtr>* faces = Faces();
    // For a face the id is its position in the list, so reordering the list would change which
    // face a card sells. An id past the end throws.
    return faces ? faces->at(size_t(itemData.Id)) : nullptr;
}

bool ShopEventNextbotItem::IsOwned() const {
    const PlayerDataManager* store = PlayerDataManager::Instance();
    return store && store->CheckUnlockNextbot(itemData.Id);
}

bool ShopEventNextbotItem::IsEquipped() const {
    const PlayerDataManager* store = PlayerDataManager::Instance();
    return store && store->GetEquipNextbot() == itemData.Id;
}

std::string ShopEventNextbotItem::VideoKey() const {
    // The prefix keeps the two kinds apart: face 3 counts under `NextbotVideo3`, skin 3 under
    // `SkinVideo3`. Changing either format loses the progress players have stored.
    return fmt::format("NextbotVideo{}", itemData.Id);
}

void ShopEventNextbotItem::UnlockEventItem() {
    if (PlayerDataManager* store = PlayerDataManager::Instance()) store->SetUnlockNextbot(itemData.Id);
}

void ShopEventNextbotItem::EquipEventItem() {
    PlayerDataManager* store = PlayerDataManager::Instance();
    if (!store) return;
    store->SetEquipNextbot(itemData.Id);
    // The gallery picture sits at the end of the list, so popping it leaves the indexes of the
    // drawn faces unchanged. The flag is cleared along with it, so equipping another face does not
    // pop again and `SaveSystem::OnDestroy` leaves the list alone.
    if (store->GetUsingCustomImage()) {
        store->UnsetUsingCustomImage();
        std::vector<SpritePtr>* faces = Faces();
        if (faces && !faces->empty()) faces->pop_back();
    }
}

void ShopEventNextbotItem::UnequipEventItem() {
    // -1 means no face is worn; 0 would be the first face in the list.
    if (PlayerDataManager* store = PlayerDataManager::Instance()) store->SetEquipNextbot(-1);
}

SpritePtr ShopEventSkinItem::Icon() const {
    const PlayerDataManager* store = PlayerDataManager::Instance();
    return store && store->dataTexture ? store->dataTexture->GetIconSkin(itemData.Id) : nullptr;
}

bool ShopEventSkinItem::IsOwned() const {
    const PlayerDataManager* store = PlayerDataManager::Instance();
    return store && store->GetUnlockSkin(TypeEquipment::SKIN, itemData.Id);
}

bool ShopEventSkinItem::IsEquipped() const {
    const PlayerDataManager* store = PlayerDataManager::Instance();
    return store && store->GetIdEquipSkin(TypeEquipment::SKIN) == itemData.Id;
}

std::string ShopEventSkinItem::VideoKey() const {
    return fmt::format("SkinVideo{}", itemData.Id);
}

void ShopEventSkinItem::UnlockEventItem() {
    if (PlayerDataManager* store = PlayerDataManager::Instance())
        store->SetUnlockSkin(TypeEquipment::SKIN, itemData.Id);
}

void ShopEventSkinItem::EquipEventItem() {
    if (PlayerDataManager* store = PlayerDataManager::Instance())
        store->SetIdEquipSkin(TypeEquipment::SKIN, itemData.Id);
}

void ShopEventSkinItem::UnequipEventItem() {
    // Unlike faces, skins have no empty value here: taking one off means wearing skin 0.
    if (PlayerDataManager* store = PlayerDataManager::Instance()) store->SetIdEquipSkin(TypeEquipment::SKIN, 0);
}

}  // namespace game
