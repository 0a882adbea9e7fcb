#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <random>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/math/Math.h"

namespace playtest {

class Driver;

struct MonkeyOptions {
    int64_t frames = 1000;  ///< Frames to run.
    /// Frames in which the screens shown may stay the same before the run is stuck: longer than any match.
    int64_t stuckFrames = 60 * 60 * 5;
};

/// Plays the game as a careless person and an unsteady device would: random taps, double taps and drags anywhere
/// and on shown buttons, idle spells, trips to the background, spells without a network, ad and clock changes, with the
/// bot playing now and then: half the matches from their start, and once on in a match, to its end. After every frame
/// it checks the game's `Invariants`. Odd seeds play as a returning player, whose stored record is at a later level,
/// each odd seed the level after the last one's, so that a run of seeds mashes every level.
class Monkey {
public:
    /// The random choices follow the driver's seed. On a driver that has run no frame yet, an odd seed stores a
    /// returning player's level record before the game reads it.
    Monkey(Driver& driver, MonkeyOptions options);

    /// Runs the frames, or up to the first exception, broken rule or stuck spell, telling `progress` how it goes.
    /// Answers `frames` run, `errors` (exceptions the game caught), `screens` seen by name, `levels` played (the
    /// scenes of the matches that got into play) and `wins` (matches that the player won).
    nlohmann::ordered_json Run(std::ostream& progress);

    /// What went wrong, with its frame; empty when nothing did.
    const std::optional<std::string>& Failure() const { return failure; }

private:
    /// A finger's way over the screen: down at `from`, moving to `to` over `frames`, up; a double tap goes down twice.
    struct Gesture {
        platform::Vec2 from{0.f};
        platform::Vec2 to{0.f};
        int frames = 0;
        int frame = 0;
        bool isDouble = false;
    };

    /// Chooses what to do before the coming frame.
    void Act();
    /// Sends the gesture's touch for the coming frame; false once it has ended.
    bool Advance(Gesture& way);
    /// A gesture on the centre of a shown, pressable widget: one of the road's steps or any.
    std::optional<Gesture> OnWidget();
    platform::Vec2 AnyPoint();
    /// Notes the screens shown now; answers whether they differ from before.
    bool NoteScreens();
    /// Notes the level in play and a match won, from the state after a frame.
    void NoteLevel(const nlohmann::ordered_json& state);
    /// For an odd seed, stores the record of a player who has got past the first level.
    void MaybeReturn();

    Driver* driver;
    MonkeyOptions options;
    std::mt19937_64 random;
    std::optional<Gesture> gesture;
    int idleFrames = 0;
    int backgroundFrames = 0;
    int offlineFrames = 0;
    std::set<std::string> seen;
    std::set<std::string> shown;
    std::set<std::string> levels;
    int wins = 0;
    bool wasWon = false;
    bool isInPlay = false;  ///< The last frame was in play; a bot that plays a match is left on until it ends.
    std::optional<std::string> failure;
};

}  // namespace playtest
