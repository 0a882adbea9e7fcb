#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace playtest {

/// What must hold of the game after any frame, whatever the player did.
class Invariants {
public:
    /// The first rule that `state` (as `Driver::State` answers) breaks, in words; empty when it keeps them all: coins
    /// and keys are not negative, at most one level is loaded, every body's position is finite, and in an undecided
    /// match in play the side counts are the living cast's.
    static std::optional<std::string> Broken(const nlohmann::ordered_json& state);

    /// How many of the loaded scenes in `state` are levels.
    static int LevelScenes(const nlohmann::ordered_json& state);
};

}  // namespace playtest
