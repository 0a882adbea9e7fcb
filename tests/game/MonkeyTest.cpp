#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "playtest/Driver.h"
#include "playtest/Invariants.h"
#include "playtest/Monkey.h"
#include "support/TempFolder.h"

namespace test {
namespace {

using nlohmann::ordered_json;
using testing::Contains;
using testing::HasSubstr;

struct MonkeySeed {
    uint64_t seed;
    const char* level;  ///< The level scene that the run gets into play in.
};

class MonkeySeedTest : public testing::TestWithParam<MonkeySeed> {};

// A few thousand frames of random touches and device changes break none of the game's rules and get past the first
// run's screens into the lobby and into play: a fresh install at the first lesson, a returning player's seed at the
// later level of its stored record.
TEST_P(MonkeySeedTest, RandomPlayKeepsTheRules) {
    TempFolder data;
    playtest::Driver driver({.dataFolder = data.Path(), .seed = GetParam().seed});
    playtest::Monkey monkey(driver, {.frames = 4000});
    std::ostringstream progress;
    const ordered_json summary = monkey.Run(progress);

    EXPECT_FALSE(monkey.Failure()) << *monkey.Failure();
    EXPECT_EQ(summary["frames"], 4000);
    EXPECT_EQ(summary["errors"], 0);
    EXPECT_THAT(summary["screens"], Contains("UiMainLobby"));
    EXPECT_THAT(summary["levels"], testing::ElementsAre(GetParam().level));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySeedTest, testing::Values(MonkeySeed{4, "Backyard"}, MonkeySeed{3, "Old Mill"}),
                         [](const testing::TestParamInfo<MonkeySeed>& info) {
                             return "Seed" + std::to_string(info.param.seed);
                         });

// Screens that stay the same for longer than the stuck limit end the run early and fail it.
TEST(MonkeyTest, TheSameScreensPastTheStuckLimitFailTheRun) {
    TempFolder data;
    playtest::Driver driver({.dataFolder = data.Path()});
    playtest::Monkey monkey(driver, {.frames = 4000, .stuckFrames = 10});
    std::ostringstream progress;
    const ordered_json summary = monkey.Run(progress);

    ASSERT_TRUE(monkey.Failure());
    EXPECT_THAT(*monkey.Failure(), HasSubstr("stuck for 10 frames"));
    EXPECT_LT(summary["frames"], 4000);
}

/// A state of an undecided match in play with one living human (the player) and one living killer.
ordered_json InPlay() {
    return ordered_json::parse(R"({"scenes":[1,2],"gameState":"IN_GAME","loading":false,"result":"NotDecided",
        "gold":10,"keys":0,"humans":1,"killers":1,"characters":[
        {"role":"Swordsman","human":true,"player":true,"alive":true,"position":[0,0,0]},
        {"role":"ZombieA","human":false,"player":false,"alive":true,"position":[3,0,1]},
        {"role":"Gunner","human":true,"player":false,"alive":false,"position":[5,0,5]}]})");
}

struct Breach {
    const char* what;
    void (*breaks)(ordered_json& state);
    const char* says;  ///< Empty when the state keeps the rules.
};

class InvariantsTest : public testing::TestWithParam<Breach> {};

TEST_P(InvariantsTest, TellTheFirstBrokenRule) {
    ordered_json state = InPlay();
    GetParam().breaks(state);
    const std::optional<std::string> broken = playtest::Invariants::Broken(state);
    if (std::string(GetParam().says).empty()) {
        EXPECT_FALSE(broken) << *broken;
    } else {
        ASSERT_TRUE(broken);
        EXPECT_THAT(*broken, HasSubstr(GetParam().says));
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, InvariantsTest,
    testing::Values(Breach{"Sound", [](ordered_json&) {}, ""},
                    Breach{"NegativeGold", [](ordered_json& s) { s["gold"] = -1; }, "gold is negative"},
                    Breach{"NegativeKeys", [](ordered_json& s) { s["keys"] = -2; }, "keys is negative"},
                    Breach{"TwoLevels",
                           [](ordered_json& s) {
                               s["scenes"] = {1, 2, 3};
                           },
                           "2 levels are loaded"},
                    Breach{"EndlessPosition",
                           [](ordered_json& s) {
                               s["characters"][1]["position"][2] = std::numeric_limits<double>::infinity();
                           },
                           "a ZombieA stands at"},
                    Breach{"MiscountedSide", [](ordered_json& s) { s["humans"] = 2; }, "2 humans and 1 killers"},
                    // Once decided, or while a level loads, the counts may lag behind the cast.
                    Breach{"MiscountedButDecided",
                           [](ordered_json& s) {
                               s["humans"] = 2;
                               s["result"] = "Win";
                           },
                           ""},
                    Breach{"MiscountedWhileLoading",
                           [](ordered_json& s) {
                               s["killers"] = 0;
                               s["loading"] = true;
                           },
                           ""}),
    [](const testing::TestParamInfo<Breach>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace test
