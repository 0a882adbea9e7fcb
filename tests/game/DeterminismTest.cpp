#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "playtest/Driver.h"
#include "playtest/Monkey.h"
#include "support/TempFolder.h"

namespace test {
namespace {

using nlohmann::ordered_json;

/// The monkey's seed, which also seeds the game; one it takes from the consent into a match and its end.
constexpr uint64_t kSeed = 5;
/// Spells of monkey play, and the states taken between them.
constexpr int kSpellFrames = 150;
constexpr int kSpells = 12;

/// The game's state after each spell of the monkey's play from a fresh install.
std::vector<ordered_json> Play(bool drawsPicture) {
    TempFolder data;
    playtest::Driver driver({.dataFolder = data.Path(), .seed = kSeed, .drawsPicture = drawsPicture});
    playtest::Monkey monkey(driver, {.frames = kSpellFrames});
    std::vector<ordered_json> states;
    std::ostringstream progress;
    for (int spell = 0; spell < kSpells; ++spell) {
        monkey.Run(progress);
        states.push_back(driver.State());
        states.back()["widgets"] = driver.Widgets();
    }
    return states;
}

// One seed and one way of play give the same game twice, frame for frame, and drawing changes nothing.
TEST(DeterminismTest, TheSameSeedAndPlayGiveTheSameStatesWithOrWithoutAPicture) {
    const std::vector<ordered_json> first = Play(false);
    const std::vector<ordered_json> again = Play(false);
    const std::vector<ordered_json> drawn = Play(true);
    ASSERT_EQ(first.size(), size_t(kSpells));
    for (int spell = 0; spell < kSpells; ++spell) {
        SCOPED_TRACE("after spell " + std::to_string(spell + 1));
        EXPECT_EQ(again[spell], first[spell]);
        EXPECT_EQ(drawn[spell], first[spell]);
    }
    // The play reached a match, where the cast moves, and so compared more than screens.
    EXPECT_TRUE(std::any_of(first.begin(), first.end(),
                            [](const ordered_json& state) { return state["gameState"] == "IN_GAME"; }));
}

}  // namespace
}  // namespace test
