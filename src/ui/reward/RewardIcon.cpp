/*
 * Answers ownership and icon questions about prizes from the player data. Nothing is cached here,
 * so an item unlocked between two calls changes what `IsOwned` and `IconOf` return. Without player
 * data the icons are null and items count as not owned.
 */
#include "ui/reward/RewardIcon.h"

#include "characters/look/DataTexture.h"
#include "core/data/PlayerDataManager.h"

namespace game {

namespace {

// Null when the manager or its texture table is absent, so callers test the result.
const DataTexture* Icons() {
    const PlayerDataManager* data = PlayerDataManager::Instance();
    return data ? data->dataTexture.get() : nullptr;
}

}  // namespace

bool RewardIcon::IsOwned(const RewardEndGame& reward) {
    // Decided before the player data is looked up, so coins count as owned even without it.
    if (reward.Type == TypeEquipment::COIN) return true;
    const PlayerDataManager* data = PlayerDataManager::Instance();
    return data && data->GetUnlockSkin(reward.Type, reward.Id);
}

SpritePtr RewardIcon::ItemIcon(TypeEquipment type, int id) {
    const DataTexture* icons = Icons();
    if (!icons) return nullptr;
    switch (type) {
        case TypeEquipment::HAT: return icons->GetIconHat(id);
        case TypeEquipment::SKIN: return icons->GetIconSkin(id);
        case TypeEquipment::PET: return icons->GetIconPet(id);
        case TypeEquipment::SKILL: return icons->GetIconSkill(id);
        default: return nullptr;
    }
}

SpritePtr RewardIcon::CoinIcon() {
    const DataTexture* icons = Icons();
    return icons ? icons->IconCoin : nullptr;
}

SpritePtr RewardIcon::WheelCoinIcon() {
    const DataTexture* icons = Icons();
    return icons ? icons->IconCoinLuckyWheel : nullptr;
}

SpritePtr RewardIcon::IconOf(const RewardEndGame& reward) {
    return IsOwned(reward) ? CoinIcon() : ItemIcon(reward.Type, reward.Id);
}

}  // namespace game
