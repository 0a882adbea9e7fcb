/*
 * Fills one wheel slot from its prize record. Init turns the record into either a coin icon with
 * an amount or an item's icon alone, depending on the gift type and on whether the player already
 * has the item. LateUpdate then gives the icon and the label the same fixed rotation again and
 * again, whatever the wheel's own turn has done to them.
 */
#include "ui/screens/RewardLuckyWheel.h"

#include "core/data/PlayerDataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"
#include "ui/reward/RewardIcon.h"

namespace game {

void RewardLuckyWheel::Init(const DataRewardLuckyWheel& data) {
    // Switched on first, because an earlier Init that showed an item left the label hidden.
    if (txtNumberCoin) txtNumberCoin->Node().SetActive(true);
    const PlayerDataManager* store = PlayerDataManager::Instance();
    const auto showCoins = [this](const SpritePtr& coin, int amount) {
        if (iconReward) iconReward->sprite = coin;
        if (txtNumberCoin) txtNumberCoin->SetText(std::to_string(amount));
    };
    const auto showItem = [this](TypeEquipment kind, int id) {
        if (iconReward) iconReward->sprite = RewardIcon::ItemIcon(kind, id);
        if (txtNumberCoin) txtNumberCoin->Node().SetActive(false);
    };
    TypeEquipment kind = TypeEquipment::COIN;
    switch (data.Type) {
        case TypeGift::GOLD: showCoins(RewardIcon::WheelCoinIcon(), data.Amount); return;
        case TypeGift::HAT: kind = TypeEquipment::HAT; break;
        case TypeGift::SKIN: kind = TypeEquipment::SKIN; break;
        case TypeGift::PET: kind = TypeEquipment::PET; break;
        default: return;
    }
    // Without a store the item counts as not owned, so its own icon is shown and not the
    // replacement coins.
    const bool isOwned = store && store->GetUnlockSkin(kind, data.IdType);
    if (!isOwned) {
        showItem(kind, data.IdType);
        return;
    }
    // An owned hat shows the wheel's own coin; owned skins and pets the plain one.
    showCoins(kind == TypeEquipment::HAT ? RewardIcon::WheelCoinIcon() : RewardIcon::CoinIcon(),
              data.NumberCoinReplace);
}

void RewardLuckyWheel::LateUpdate() {
    if (iconReward) iconReward->Node().SetRotation(platform::Quat(1.f, 0.f, 0.f, 0.f));
    if (txtNumberCoin) txtNumberCoin->Node().SetRotation(platform::Quat(1.f, 0.f, 0.f, 0.f));
}

}  // namespace game
