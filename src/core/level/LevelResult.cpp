/*
 * Looks up a match result's name by its value; a negative value casts to a huge index and gives
 * the empty view.
 */
#include "core/level/LevelResult.h"

#include <array>

namespace game {

std::string_view ToString(LevelResult result) {
    static constexpr std::array<std::string_view, 3> kNames{"NotDecided", "Win", "Lose"};
    const auto index = size_t(result);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace game
