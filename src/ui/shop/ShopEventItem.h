#pragma once

#include <string>

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "ui/shop/ShopEventData.h"

namespace game {

/// One card of the event shop: bought with coins or earned by videos, then worn or taken off. `OnEquip` and
/// `OnUnequip` tell the scene, which brings the other cards up to date.
class ShopEventItem : public platform::Component {
public:
    /// Coins that every video pays besides counting towards the item.
    static constexpr int kVideoBonusGold = 10;

    platform::Ref<platform::SpriteImage> icon;
    platform::Ref<platform::Button> btnVideo;
    platform::Ref<platform::Text> txtVideo;
    platform::Ref<platform::Button> btnCoin;
    platform::Ref<platform::Text> txtCoin;
    platform::Ref<platform::Button> btnUse;
    platform::Ref<platform::Button> btnRemove;
    ItemEventData itemData;
    platform::Event<> OnEquip;
    platform::Event<> OnUnequip;

    /// Shows the item and the buttons that fit its ownership and price.
    virtual void Init(const ItemEventData& data);
    virtual void UnlockEventItem() {}
    virtual void EquipEventItem() {}
    virtual void UnequipEventItem() {}
    /// One more video towards the item, which unlocks and equips it on the last.
    virtual void OnWatchVideo();

    /// Pays the price when the player still has it, then unlocks and equips the item.
    void OnclickBtnCoin();
    void OnClickBtnVideo();
    void OnClickBtnEquip();
    void OnClickBtnUnequip();

protected:
    void Start() override;
    virtual SpritePtr Icon() const = 0;
    virtual bool IsOwned() const = 0;
    virtual bool IsEquipped() const = 0;
    /// The preference key of the videos watched towards this item.
    virtual std::string VideoKey() const = 0;

private:
    void OnVideoReward(int);
};

/// A face card: a picture of the `NextBot` face list.
class ShopEventNextbotItem final : public ShopEventItem {
public:
    void UnlockEventItem() override;
    /// Wearing a drawn face puts the gallery picture out of use.
    void EquipEventItem() override;
    void UnequipEventItem() override;

protected:
    SpritePtr Icon() const override;
    bool IsOwned() const override;
    bool IsEquipped() const override;
    std::string VideoKey() const override;
};

/// A themed skin card, sharing the character shop's skins.
class ShopEventSkinItem final : public ShopEventItem {
public:
    void UnlockEventItem() override;
    void EquipEventItem() override;
    /// Back to skin 0.
    void UnequipEventItem() override;

protected:
    SpritePtr Icon() const override;
    bool IsOwned() const override;
    bool IsEquipped() const override;
    std::string VideoKey() const override;
};

}  // namespace game
