#pragma once

#include <cstdint>
#include <vector>

#include "core/data/TypeEquipment.h"

namespace game {

/// Who opened the reward dialog.
enum class TypeDialogReward : int32_t { LUCKY_WHEEL = 0, END_GAME = 1 };

/// Flags of a shop item's offers.
enum class TypeUnlockSkin : int32_t { NONE = 0, SPIN = 2, COIN = 4, VIDEO = 8 };

/// A prize: an item, the wins it takes, and the coins paid in its place.
struct RewardEndGame {
    TypeEquipment Type = TypeEquipment::COIN;
    int32_t Id = 0;
    int32_t NumberWin = 0;
    int32_t NumberCoinReplace = 0;
};

/// The end-of-level prizes, in order.
class DataRewardEndGame {
public:
    std::vector<RewardEndGame> Datas;
};

/// The lucky wheel's table.
class DataLuckyWheel {
public:
    int32_t NumberSpinDaily = 0;  ///< Video spins a day.
};

/// Coin rewards of the leaderboard.
class DataRewardLeaderBoard {
public:
    std::vector<int32_t> Datas;
};

}  // namespace game
