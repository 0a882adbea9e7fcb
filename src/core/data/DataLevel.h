#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace game {

/// The kinds of level scene. Stored as the integer.
enum class LevelType : int32_t { Bonus = 0, Tutorial = 1, NormalLevel = 2 };

/// The member's name; empty for a value outside the enumeration.
std::string_view ToString(LevelType type);

/// The persisted level progress. Stored as JSON whose member names are the field names.
struct DataLevel {
    int32_t level = 1;  ///< Number within its level type, from 1.
    LevelType levelType = LevelType::Tutorial;
    int32_t levelCountToBonus = -1;  ///< Normal levels still to win before a bonus level; negative: not set up.
    int32_t bonusStepInterstitialIndex = -1;  ///< Index into the game root's `bonusStepInterstitial`.
    int32_t bonusLevelIndex = 0;              ///< Number of the bonus level played last.
    int32_t displayLevel = 1;     ///< Shown to the player; +1 per won level and per absent level kind skipped.
    bool isKeyCollected = false;  ///< The current level's key pickup was taken.

    int32_t Level() const { return level; }
    LevelType GetLevelType() const { return levelType; }
    int32_t LevelCountToBonus() const { return levelCountToBonus; }
    int32_t BonusStepInterstitialIndex() const { return bonusStepInterstitialIndex; }
    int32_t BonusLevelIndex() const { return bonusLevelIndex; }
    int32_t DisplayLevel() const { return displayLevel; }
    bool IsKeyCollected() const { return isKeyCollected; }

    /// Every field as "name: value", separated by ", ", in field order; the type by name, the flag as True or False.
    std::string ToString() const;
};

void to_json(nlohmann::json& json, const DataLevel& record);
void from_json(const nlohmann::json& json, DataLevel& record);

}  // namespace game
