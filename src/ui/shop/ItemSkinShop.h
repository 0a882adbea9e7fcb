#pragma once

#include <cstdint>
#include <vector>

#include "core/PlatformTypes.h"
#include "core/data/TypeEquipment.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "ui/shop/DataShopSkin.h"

namespace game {

class ShopCharacter;

/// One card of the character shop: the item's icon and the actions that it offers now (wheel, coins, video, unequip,
/// equip). The kinds differ only in the item kind that they sell.
class ItemSkinShop : public platform::Component {
public:
    /// Index into `listBtnBehavior`.
    enum Action : int { kLuckyWheel = 0, kBuyCoin = 1, kWatchVideo = 2, kUnequip = 3, kEquip = 4 };
    static constexpr int kActionCount = 5;

    platform::Ref<platform::SpriteImage> icon;
    std::vector<platform::Ref<platform::Button>> listBtnBehavior;  ///< By action id.
    platform::Ref<platform::Button> btnView;
    platform::Ref<platform::Text> txtVideo;
    platform::Ref<platform::Text> txtCoin;
    DataShop dataShop;
    platform::Ref<ShopCharacter> shopCharacter;

    /// The kind of item that this card sells.
    virtual TypeEquipment Kind() const = 0;
    /// Shows the item and the actions that fit its ownership and offers.
    virtual void Init(const DataShop& data);
    /// Shows the item on the preview without equipping it.
    virtual void OnClickBtnView();
    /// Ids above 4 are ignored.
    virtual void OnClickBtnBehaviour(int id);

protected:
    void Start() override;

private:
    /// The video reward: one more video towards the item, which unlocks it on the last.
    void OnVideoWatched(int);
    void Unequip();
    void Equip();
    bool IsEquipped() const;
    ShopCharacter* Shop() const;

    platform::Task videoRequest;
};

/// A hat card.
class ItemHat final : public ItemSkinShop {
public:
    TypeEquipment Kind() const override { return TypeEquipment::HAT; }
};
/// A skin card.
class ItemSkin final : public ItemSkinShop {
public:
    TypeEquipment Kind() const override { return TypeEquipment::SKIN; }
};
/// A pet card.
class ItemPet final : public ItemSkinShop {
public:
    TypeEquipment Kind() const override { return TypeEquipment::PET; }
};
/// A skill card; the preview ignores skills.
class ItemSkill final : public ItemSkinShop {
public:
    TypeEquipment Kind() const override { return TypeEquipment::SKILL; }
};

}  // namespace game
