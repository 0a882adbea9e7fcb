/*
 * Turns the level record into readable text and converts it to and from JSON. The two JSON
 * functions share their member names, so a field added to the record needs an entry in both, and
 * one in the text, to be carried along.
 */
#include "core/data/DataLevel.h"

#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game {

std::string_view ToString(LevelType type) {
    static constexpr std::array<std::string_view, 3> kNames{"Bonus", "Tutorial", "NormalLevel"};
    // The unsigned cast turns a negative value into a huge index, so the one bound check below
    // rejects both ends: 3 and -1 each give the empty view.
    const auto index = size_t(type);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::string DataLevel::ToString() const {
    return fmt::format(
        "level: {}, levelType: {}, levelCountToBonus: {}, bonusStepInterstitialIndex: {}, bonusLevelIndex: {}, "
        "displayLevel: {}, isKeyCollected: {}",
        level, game::ToString(levelType), levelCountToBonus, bonusStepInterstitialIndex, bonusLevelIndex, displayLevel,
        isKeyCollected ? "True" : "False");
}

void to_json(nlohmann::json& json, const DataLevel& record) {
    json = nlohmann::json{{"level", record.level},
                          {"levelType", int32_t(record.levelType)},
                          {"levelCountToBonus", record.levelCountToBonus},
                          {"bonusStepInterstitialIndex", record.bonusStepInterstitialIndex},
                          {"bonusLevelIndex", record.bonusLevelIndex},
                          {"displayLevel", record.displayLevel},
                          {"isKeyCollected", record.isKeyCollected}};
}

void from_json(const nlohmann::json& json, DataLevel& record) {
    // An absent member takes the value of a fresh record; one that is present with an unfit type,
    // such as text for a number, makes `json.value` throw.
    const DataLevel defaults;
    record.level = json.value("level", defaults.level);
    record.levelType = LevelType(json.value("levelType", int32_t(defaults.levelType)));
    record.levelCountToBonus = json.value("levelCountToBonus", defaults.levelCountToBonus);
    record.bonusStepInterstitialIndex = json.value("bonusStepInterstitialIndex", defaults.bonusStepInterstitialIndex);
    record.bonusLevelIndex = json.value("bonusLevelIndex", defaults.bonusLevelIndex);
    record.displayLevel = json.value("displayLevel", defaults.displayLevel);
    record.isKeyCollected = json.value("isKeyCollected", defaults.isKeyCollected);
}

}  // namespace game
