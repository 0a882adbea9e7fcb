#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace playtest {

class Driver;

struct CampaignOptions {
    int levels = 1;  ///< Levels to win.
    /// Where a picture of each match's start and end is written; none when empty. Needs a driver that draws.
    std::filesystem::path shotFolder;
    /// Frames without a tap, a match starting or a match ending after which the run is stuck.
    int stuckFrames = 60 * 240;
    /// Taps between two matches after which the run is stuck going round the screens.
    int stuckTaps = 100;
};

/// Plays levels in a row as a player would: the bot plays the matches, and the screens between them are tapped
/// through, losses retried, until enough levels are won or the run is stuck.
class Campaign {
public:
    Campaign(Driver& driver, CampaignOptions options) : driver(&driver), options(std::move(options)) {}

    /// Plays the run out, telling `progress` of each match as it ends. Answers `won`, `lost`, `errors` (exceptions
    /// that the game caught), `matches`, each with `scene`, `role`, `side` ("human" or "killer"), `result`, `seconds`
    /// of play, the `gold` held as it started, its `ending` ("playerDied", "enemiesDead" or "other", as by the quest),
    /// the `enemyDistance` from the player to the nearest enemy at the start and the `firstDeathSeconds` into play
    /// (null when nobody died), and `levels`: per scene and side, the matches `played`, `won` and
    /// their `medianSeconds`.
    nlohmann::ordered_json Run(std::ostream& progress);

    /// The `levels` table of a run's `matches`: per scene, then per side, `played`, `won` and `medianSeconds`.
    static nlohmann::ordered_json LevelTable(const nlohmann::ordered_json& matches);

    /// Why the run failed: an exception, a broken rule or being stuck; empty when it did not.
    const std::optional<std::string>& Failure() const { return failure; }

private:
    /// The match in play, from its first frame.
    struct Match {
        std::string scene;
        std::string role;
        std::string side;
        int64_t gold = 0;
        int64_t startFrame = 0;
        nlohmann::ordered_json enemyDistance;  ///< From the player to the nearest enemy at the start, in world units.
        int living = 0;                        ///< Bodies alive at the start.
        int64_t firstDeathFrame = -1;          ///< The frame at which the first of them was seen dead.
    };

    void Shoot(const std::string& what) const;

    Driver* driver;
    CampaignOptions options;
    std::optional<std::string> failure;
};

}  // namespace playtest
