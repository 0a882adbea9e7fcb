#pragma once

#include <cstdint>
#include <vector>

#include "core/data/TypeEquipment.h"

namespace game {

/// Who opened the reward dialog.
enum class TypeDialogReward : int32_t { LUCKY_WHEEL = 0, END_GAME = 1 };

/// Flags of a shop item's offers.
enum class TypeUnlockSkin : int32_t { NONE = 0, SPIN = 2, COIN = 4, VIDEO = 8 };

/// A prize: an item, the wins it takes, and the coins paid in its place. A new one is a hat with every number 0.
struct RewardEndGame {
    TypeEquipment Type = TypeEquipment::HAT;
    int32_t Id = 0;
    int32_t NumberWin = 0;          ///< Won levels before the prize is handed out.
    int32_t NumberCoinReplace = 0;  ///< Coins paid when the item is owned; the amount of a `COIN` prize.
};

/// The end-of-level prizes, in order.
class DataRewardEndGame {
public:
    std::vector<RewardEndGame> Datas;
};

/// What a slot of the lucky wheel holds. Only `GOLD`, `HAT`, `SKIN` and `PET` pay anything.
enum class TypeGift : int32_t { GOLD = 0, MINI_CEW = 1, X5_GOLD = 2, REMOVE_ADS = 3, HAT = 4, SKIN = 5, PET = 6 };

/// One slot of the lucky wheel.
struct DataRewardLuckyWheel {
    TypeGift Type = TypeGift::GOLD;
    int32_t IdType = 0;             ///< The item's id, for the item kinds.
    int32_t Amount = 0;             ///< Coins of a `GOLD` slot.
    int32_t NumberCoinReplace = 0;  ///< Coins paid instead of an owned item.
};

/// The lucky wheel's table: its slots in wheel order and the spin-count milestones.
class DataLuckyWheel {
public:
    int32_t NumberSpinDaily = 0;  ///< Video spins a day.
    std::vector<DataRewardLuckyWheel> ListDataRewrds;
    /// `NumberWin` is the spins needed; `Type` and `Id` the item.
    std::vector<RewardEndGame> ListDataReceiveFrees;

    /// A slot index drawn uniformly.
    int GetIdLuckyWheel() const;
};

/// Coin rewards of the leaderboard.
class DataRewardLeaderBoard {
public:
    std::vector<int32_t> Datas;
};

}  // namespace game
