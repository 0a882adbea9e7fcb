/*
 * Checks one answer of `Driver::State` without touching the game itself, and words the first
 * broken rule it meets. The purses and the number of levels are tested first, as they need no
 * cast; the rules on bodies follow only when a level has supplied one.
 */
#include "playtest/Invariants.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/Game.h"

namespace playtest {

int Invariants::LevelScenes(const nlohmann::ordered_json& state) {
    int levels = 0;
    for (const nlohmann::ordered_json& index : state["scenes"]) {
        if (index.get<int>() >= content::kFirstLevelScene) ++levels;
    }
    return levels;
}

std::optional<std::string> Invariants::Broken(const nlohmann::ordered_json& state) {
    for (const char* purse : {"gold", "keys"}) {
        // A purse is null while there is no player data, and then passes.
        if (state[purse].is_number() && state[purse].get<double>() < 0)
            return fmt::format("{} is negative: {}", purse, state[purse].dump());
    }
    if (const int levels = LevelScenes(state); levels > 1) return fmt::format("{} levels are loaded", levels);
    const nlohmann::ordered_json& cast = state["characters"];
    if (!cast.is_array()) return std::nullopt;
    int humans = 0;
    int killers = 0;
    for (const nlohmann::ordered_json& body : cast) {
        for (const nlohmann::ordered_json& axis : body["position"]) {
            // Both tests are needed: a NaN is still a number in a state held in memory, but
            // becomes null once written out as text.
            if (!axis.is_number() || !std::isfinite(axis.get<double>()))
                return fmt::format("a {} stands at {}", body["role"].get<std::string>(), body["position"].dump());
        }
        // The dead count for neither side.
        if (body["alive"] == true) ++(body["human"] == true ? humans : killers);
    }
    // The counts are compared only in settled play. With 3 humans counted but 2 of them alive, the
    // rule is broken.
    if (state["gameState"] == "IN_GAME" && state["loading"] == false && state["result"] == "NotDecided" &&
        (state["humans"] != humans || state["killers"] != killers))
        return fmt::format("{} humans and {} killers are counted, but {} and {} live", state["humans"].dump(),
                           state["killers"].dump(), humans, killers);
    return std::nullopt;
}

}  // namespace playtest
