#pragma once

#include <cstdint>
#include <string_view>

namespace game {

/// The states of a run, from the lobby through a match to its end. The values are the game machine's state ids.
enum class GameState : int32_t {
    LOBBY = 0,
    PRE_START_GAME = 1,
    REVIVE = 2,
    IN_GAME = 3,
    END_GAME = 4,
    SHOW_ROLE = 5,
    CHOOSE_ROLE = 6,
};

/// The member's name; empty for a value outside the enumeration.
std::string_view ToString(GameState state);

/// Kept and shown to nobody; no rule reads it.
enum class GameMode : int32_t { NONE = 0, HIDE = 1, SEEK = 2 };

}  // namespace game
