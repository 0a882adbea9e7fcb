#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "characters/CharacterProperty.h"

namespace platform {
class SceneManager;
}

namespace playtest {

class Driver;

struct BenchOptions {
    /// The level played in every slot of the road, relative to the asset folder: the one with by far the most
    /// placements (props, hazards, doors, pickups and their spawners) of the game's levels.
    std::string level = "levels/old-mill.json";
    int cast = 12;          ///< Characters of each match, the player included.
    int64_t frames = 1800;  ///< Frames of play measured.
    /// Frames without play after which the run is stuck going round the screens.
    int64_t stuckFrames = 60 * 240;
};

/// Measures what the game costs as the bot plays one level over and over through the real screens: the game's work a
/// frame, the whole frame with its drawing when there is a picture, the level's load, the time from the process start
/// to the first frame, and the memory taken.
class Bench {
public:
    Bench(Driver& driver, BenchOptions options) : driver(&driver), options(std::move(options)) {}

    /// What `DriverOptions::buildList` takes for a road on which every level is `options.level` with a cast of
    /// `options.cast`.
    static std::function<void(platform::SceneManager&)> BuildList(const BenchOptions& options);
    /// `cast` grown or shrunk to `total` characters, each role keeping its share as near as whole characters allow
    /// (larger remainders first, the earlier role on a tie).
    static std::vector<game::CharacterProperty> ScaledCast(std::span<const game::CharacterProperty> cast, int total);

    /// Plays from the first frame until enough frames of play are measured, telling `progress` how it goes. Answers
    /// `logicMs` and, with a picture, `frameMs` (the game's work, and the whole frame with its drawing finished), each
    /// with `mean`, `median` and `p99`; `loadMs` (the slowest level load), `firstFrameMs` (from the process start to
    /// the first frame done), `drawCalls` (a frame's, on average; 0 without a picture), `rssMb` (the peak memory),
    /// and the `level`, `cast` and `frames` measured.
    nlohmann::ordered_json Run(std::ostream& progress);

    /// Why the run failed: an exception that the game caught, or being stuck; empty when it did not.
    const std::optional<std::string>& Failure() const { return failure; }

private:
    Driver* driver;
    BenchOptions options;
    std::optional<std::string> failure;
};

}  // namespace playtest
