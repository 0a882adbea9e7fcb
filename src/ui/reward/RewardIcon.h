#pragma once

#include "core/PlatformTypes.h"
#include "ui/reward/RewardEndGame.h"

namespace game {

/// What every prize screen asks of a prize: whether the player owns it, its icon by kind, and how it is paid.
class RewardIcon {
public:
    /// Coins always count as owned.
    static bool IsOwned(const RewardEndGame& reward);
    /// The item's own icon by its kind; null for coins, an unknown kind or an id past its list.
    static SpritePtr ItemIcon(TypeEquipment type, int id);
    /// The coin icon of the reward screens.
    static SpritePtr CoinIcon();
    /// The coin icon of the wheel's slots.
    static SpritePtr WheelCoinIcon();
    /// The coin icon for an owned prize, else the item's icon.
    static SpritePtr IconOf(const RewardEndGame& reward);
};

}  // namespace game
