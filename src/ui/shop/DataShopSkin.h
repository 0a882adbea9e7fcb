#pragma once

#include <cstdint>
#include <vector>

#include "ui/reward/RewardEndGame.h"

namespace game {

/// One item of the character shop: which item of its kind, how it can be had, and its prices.
struct DataShop {
    int32_t idSkin = 0;  ///< The item's id within its kind: index into the kind's icons and models.
    TypeUnlockSkin typeUnlock = TypeUnlockSkin::NONE;
    int32_t numberVideoUnlock = 0;  ///< Videos to watch.
    int32_t numberCoinUnlock = 0;   ///< Coins to pay.
    int32_t levelUnlock = 0;
};

/// True when `flags` holds `flag`.
inline bool HasFlag(TypeUnlockSkin flags, TypeUnlockSkin flag) {
    return (int32_t(flags) & int32_t(flag)) != 0;
}

/// The character shop's items of each kind, in display order.
class DataShopSkin {
public:
    std::vector<DataShop> listDataShopHats;
    std::vector<DataShop> listDataShopSkins;
    std::vector<DataShop> listDataShopPets;
    std::vector<DataShop> listDataShopSkills;
};

}  // namespace game
