/*
 * Looks up a state's name in a table indexed by its value.
 */
#include "core/flow/GameState.h"

#include <array>

namespace game {

std::string_view ToString(GameState state) {
    static constexpr std::array<std::string_view, 7> kNames{"LOBBY",    "PRE_START_GAME", "REVIVE",     "IN_GAME",
                                                            "END_GAME", "SHOW_ROLE",      "CHOOSE_ROLE"};
    // A negative value becomes a huge index, so one bounds test suffices.
    const auto index = size_t(state);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace game
