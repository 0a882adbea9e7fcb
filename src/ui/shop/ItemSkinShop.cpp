/*
 * Runs a shop card from what the data service stores about its item. Init is the place that
 * chooses the buttons, reading ownership, the equipped id and the offer flags, so actions change
 * the store first and then call Init or have the shop reload its layout. Taps arrive by action id
 * in OnClickBtnBehaviour, which checks the store and game manager before handing on to Equip or
 * Unequip. Subclasses supply only Kind(), which selects the icon, labels and stored entries.
 */
#include "ui/shop/ItemSkinShop.h"

#include <fmt/format.h>

#include "characters/look/DataTexture.h"
#include "characters/look/SkinChanger.h"
#include "core/audio/SoundManager.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/flow/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"
#include "services/ads/RewardedRequest.h"
#include "ui/UiController.h"
#include "ui/shop/ShopCharacter.h"

namespace game {

namespace {

/// What each kind of card writes and says: its coin label and its video placement.
struct KindWords {
    const char* coinLabel;
    const char* videoPlacement;
    // Format text: {0} is the videos watched so far and {1} the number needed, as in "Get 1/3".
    const char* videoText;
};

KindWords WordsOf(TypeEquipment kind) {
    switch (kind) {
        case TypeEquipment::HAT: return {"shop_skin_hat", "video_shop_hat", "Get {0}/{1}"};
        case TypeEquipment::SKIN: return {"shop_skin", "video_shop_skin", "Get {0}/{1}"};
        case TypeEquipment::PET: return {"shop_pet", "video_shop_pet", "Get {0}/{1}"};
        default: return {"shop_skill", "video_shop_pet", "{0}/{1}"};
    }
}

SpritePtr IconOf(TypeEquipment kind, int id) {
    const PlayerDataManager* data = PlayerDataManager::Instance();
    const DataTexture* icons = data ? data->dataTexture.get() : nullptr;
    if (!icons) return nullptr;
    switch (kind) {
        case TypeEquipment::HAT: return icons->GetIconHat(id);
        case TypeEquipment::SKIN: return icons->GetIconSkin(id);
        case TypeEquipment::PET: return icons->GetIconPet(id);
        default: return icons->GetIconSkill(id);
    }
}

void PlayButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void ShowButton(const platform::Ref<platform::Button>& button, bool isShown) {
    if (button) button->Node().SetActive(isShown);
}

}  // namespace

void ItemSkinShop::Start() {
    if (btnView) btnView->onClick.Add(this, [this] { OnClickBtnView(); });
    for (int i = 0; i < int(listBtnBehavior.size()); ++i) {
        // `i` is captured by value, so each button keeps its own action id after the loop ends;
        // empty slots are skipped but still count, which keeps ids and positions aligned.
        if (listBtnBehavior[size_t(i)])
            listBtnBehavior[size_t(i)]->onClick.Add(this, [this, i] { OnClickBtnBehaviour(i); });
    }
    // Fills in the shop from the UI controller only where none was set beforehand.
    if (!shopCharacter) {
        if (GameManager* root = GameManager::Instance(); root && root->uiController) {
            shopCharacter = root->uiController->shopCharater;
        }
    }
}

void ItemSkinShop::Init(const DataShop& data) {
    dataShop = data;
    // A card is redrawn after an action, so the buttons start hidden and only the fitting ones
    // come back. Without a data service they all stay hidden.
    for (const auto& button : listBtnBehavior) ShowButton(button, false);
    if (txtCoin) txtCoin->SetText(fmt::format("{}", data.numberCoinUnlock));
    if (icon) {
        icon->sprite = IconOf(Kind(), data.idSkin);
        icon->preserveAspect = true;
    }
    const PlayerDataManager* store = PlayerDataManager::Instance();
    if (!store) return;
    auto button = [this](int action) -> const platform::Ref<platform::Button>& {
        return listBtnBehavior.at(size_t(action));
    };
    // An owned item shows one button and returns, whatever its offer flags say.
    if (store->GetUnlockSkin(Kind(), data.idSkin)) {
        ShowButton(button(IsEquipped() ? kUnequip : kEquip), true);
        return;
    }
    // Flags combine: an item with COIN and VIDEO shows both buttons.
    if (HasFlag(data.typeUnlock, TypeUnlockSkin::SPIN)) ShowButton(button(kLuckyWheel), true);
    if (HasFlag(data.typeUnlock, TypeUnlockSkin::COIN)) ShowButton(button(kBuyCoin), true);
    if (HasFlag(data.typeUnlock, TypeUnlockSkin::VIDEO)) {
        ShowButton(button(kWatchVideo), true);
        if (txtVideo) {
            txtVideo->SetText(fmt::format(fmt::runtime(WordsOf(Kind()).videoText),
                                          store->GetNumberWatchVideoSkin(Kind(), data.idSkin), data.numberVideoUnlock));
        }
    }
}

void ItemSkinShop::OnClickBtnView() {
    PlayButtonSound();
    ShopCharacter* shop = Shop();
    if (!shop) return;
    // Pets are swapped by the shop itself, hats and skins by the preview's skin changer; a tap on
    // a skill only plays the sound.
    if (Kind() == TypeEquipment::PET) {
        shop->ChangePet(dataShop.idSkin);
    } else if (SkinChanger* preview = shop->GetSkinChanger(); preview && Kind() != TypeEquipment::SKILL) {
        preview->ChangeSkin(Kind(), dataShop.idSkin);
    }
}

void ItemSkinShop::OnClickBtnBehaviour(int id) {
    PlayButtonSound();
    if (id > kEquip) return;
    PlayerDataManager* store = PlayerDataManager::Instance();
    GameManager* root = GameManager::Instance();
    if (!store || !root) return;
    switch (id) {
        case kBuyCoin: {
            // The exact price is enough: 500 coins buy a 500-coin item, while 499 bring up the
            // notice and leave the store untouched.
            if (root->GetProfile().GetGold() < dataShop.numberCoinUnlock) {
                if (ShopCharacter* shop = Shop()) shop->ActiveNotiNotEnoughtGold(Node());
                return;
            }
            store->SetUnlockSkin(Kind(), dataShop.idSkin);
            // A negative amount takes the price off; Init then finds the item owned and swaps the
            // offers for equip.
            root->GetProfile().AddGold(-dataShop.numberCoinUnlock, WordsOf(Kind()).coinLabel);
            Init(dataShop);
            return;
        }
        case kWatchVideo:
            // An earlier request still waiting is stopped first, so that one card does not run two
            // at once.
            videoRequest.Stop();
            videoRequest = RewardedRequest::AskPatiently(
                *this, [this](int watched) { OnVideoWatched(watched); }, WordsOf(Kind()).videoPlacement);
            return;
        case kUnequip: Unequip(); return;
        case kEquip: Equip(); return;
        default:
            // Id 0, the lucky wheel, ends up here: the shop closes before the wheel screen opens.
            if (ShopCharacter* shop = Shop()) shop->OnBackPressed();
            if (root->uiController) root->uiController->OpenLuckyWheel();
            return;
    }
}

void ItemSkinShop::OnVideoWatched(int) {
    PlayerDataManager* store = PlayerDataManager::Instance();
    if (!store) return;
    const int count = store->GetNumberWatchVideoSkin(Kind(), dataShop.idSkin) + 1;
    // With 3 videos needed and 2 stored, this one makes 3 and unlocks the item; with 1 stored it
    // only moves the text to 2/3.
    if (count >= dataShop.numberVideoUnlock) store->SetUnlockSkin(Kind(), dataShop.idSkin);
    store->SetNumberWatchVideoSkin(Kind(), dataShop.idSkin, count);
    Init(dataShop);
}

// Relies on OnClickBtnBehaviour having checked the data service, which is used here without a
// test.
void ItemSkinShop::Unequip() {
    PlayerDataManager* store = PlayerDataManager::Instance();
    ShopCharacter* shop = Shop();
    SkinChanger* preview = shop ? shop->GetSkinChanger() : nullptr;
    // -1 marks nothing equipped for hats, skins and pets, while skills fall back to id 0.
    switch (Kind()) {
        case TypeEquipment::HAT: store->SetIdEquipSkin(TypeEquipment::HAT, -1); break;
        case TypeEquipment::SKIN:
            store->SetIdEquipSkin(TypeEquipment::SKIN, -1);
            if (preview) preview->ChangeSkin(TypeEquipment::SKIN, 0);
            break;
        case TypeEquipment::PET:
            store->SetIdEquipSkin(TypeEquipment::PET, -1);
            if (shop) shop->InitPet();
            break;
        default: store->SetIdEquipSkin(TypeEquipment::SKILL, 0); break;
    }
    Init(dataShop);
}

void ItemSkinShop::Equip() {
    PlayerDataManager* store = PlayerDataManager::Instance();
    ShopCharacter* shop = Shop();
    SkinChanger* preview = shop ? shop->GetSkinChanger() : nullptr;
    // Stored before the shop reloads, because cards compare against this id in IsEquipped to
    // choose between equip and unequip.
    store->SetIdEquipSkin(Kind(), dataShop.idSkin);
    switch (Kind()) {
        case TypeEquipment::HAT:
            OnClickBtnView();
            if (shop) shop->ReloadLayoutShopHat();
            break;
        case TypeEquipment::SKIN:
            if (preview) preview->ChangeSkin(TypeEquipment::SKIN, dataShop.idSkin);
            if (shop) shop->ReloadLayoutShopSkin();
            break;
        case TypeEquipment::PET:
            if (shop) {
                shop->ChangePet(dataShop.idSkin);
                shop->ReloadLayoutShopPet();
            }
            break;
        default:
            if (shop) shop->ReloadLayoutShopSkill();
            break;
    }
}

bool ItemSkinShop::IsEquipped() const {
    const PlayerDataManager* store = PlayerDataManager::Instance();
    return store && store->GetIdEquipSkin(Kind()) == dataShop.idSkin;
}

ShopCharacter* ItemSkinShop::Shop() const {
    return shopCharacter.Get();
}

}  // namespace game
