#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/kit/Asset.h"

namespace game {
class GameManager;
}

namespace content {

/// The game root's settings from "master/game.json": the level files of each kind, the level road's tables, prices
/// and the two difficulties.
struct GameSettings {
    static constexpr std::string_view kFile = "master/game.json";

    std::vector<std::string> bonusLevels;
    std::vector<std::string> tutorialLevels;
    std::vector<std::string> normalLevels;
    Asset file;

    explicit GameSettings(const Asset& file);
    /// Read once per application.
    static const GameSettings& Get();

    /// Sets the game root's values; the level kinds start at `firstLevelScene` in the build list, in the order bonus,
    /// tutorial, normal, and an empty kind is absent.
    void Apply(GameManager& game, int firstLevelScene) const;
};

}  // namespace content
