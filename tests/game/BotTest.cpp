#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "playtest/Driver.h"
#include "support/TempFolder.h"

namespace test {
namespace {

using nlohmann::ordered_json;

/// Frames that any one step of the road may take: the loading of a level, a camera move, a reveal or a countdown.
constexpr int kPatienceFrames = 60 * 20;
/// Frames that a match may last before it counts as stuck.
constexpr int kMatchFrames = 60 * 150;
/// Frames between two looks at how the match stands.
constexpr int kWatchFrames = 30;
/// Frames that a decided match's end screen is watched with the bot on.
constexpr int kEndFrames = 60 * 8;
/// World units that the player must have walked in a match: it went after its enemies.
constexpr double kLeastWalk = 5.0;
/// The finger that taps the switch-weapon button, clear of the bot's own.
constexpr int kTapFinger = 50;

/// A fresh install played by the bot from the lobby on, by touches alone.
class BotGame {
public:
    explicit BotGame(uint64_t seed) : driver({.dataFolder = data.Path(), .seed = seed}) {}

    void Run(const std::string& line) {
        const ordered_json answer = driver.Execute(line);
        ASSERT_EQ(answer["ok"], true) << line << ": " << answer.dump();
    }

    ordered_json StepUntilState(std::string_view gameState) {
        for (int frame = 0; frame < kPatienceFrames; ++frame) {
            driver.Step(1);
            const ordered_json state = driver.State();
            if (state["gameState"] == gameState && state["loading"] == false) return state;
        }
        ADD_FAILURE() << "never in " << gameState << "; last state " << driver.State().dump();
        return driver.State();
    }

    std::optional<ordered_json> Widget(std::string_view name) const {
        for (const ordered_json& widget : driver.Widgets()) {
            if (widget["name"] == name) return widget;
        }
        return std::nullopt;
    }

    bool IsPressable(std::string_view name) const {
        const std::optional<ordered_json> widget = Widget(name);
        return widget && (*widget)["pressable"] == true;
    }

    void PressWhenPressable(const std::string& name) {
        for (int frame = 0; frame < kPatienceFrames && !IsPressable(name); ++frame) driver.Step(1);
        driver.Press(name);
    }

    /// Taps the panel button whose label is `label`, as a thumb does.
    void Tap(std::string_view label) {
        const std::optional<ordered_json> widget = Widget(label);
        ASSERT_TRUE(widget) << label << " is not shown";
        const ordered_json& rect = (*widget)["rect"];
        const std::string at = std::to_string(rect["x"].get<double>() + rect["width"].get<double>() / 2) + " " +
                               std::to_string(rect["y"].get<double>() + rect["height"].get<double>() / 2);
        Run("touch " + std::to_string(kTapFinger) + " down " + at);
        driver.Step(1);
        Run("touch " + std::to_string(kTapFinger) + " up " + at);
        driver.Step(2);
    }

    /// From the lobby into the play of the level that the stored progress names.
    ordered_json StartLevel() {
        StepUntilState("LOBBY");
        PressWhenPressable("UiMainLobby/Play");
        return StepUntilState("IN_GAME");
    }

    /// Lets the bot play until the match is decided; answers the state then, or the last one seen.
    ordered_json PlayOut() {
        Run("bot on");
        ordered_json state = driver.State();
        for (int frame = 0; frame < kMatchFrames && state["result"] == "NotDecided"; frame += kWatchFrames) {
            driver.Step(kWatchFrames);
            state = driver.State();
        }
        return state;
    }

    TempFolder data;
    playtest::Driver driver;
};

double Walked(const ordered_json& from, const ordered_json& to) {
    return std::hypot(to[0].get<double>() - from[0].get<double>(), to[2].get<double>() - from[2].get<double>());
}

/// The stored progress of a player who has won the first lesson: the second, where the player hunts, is next.
constexpr std::string_view kPastTheFirstLesson =
    R"({"level":2,"levelType":1,"levelCountToBonus":2,"bonusStepInterstitialIndex":0,"bonusLevelIndex":0,)"
    R"("displayLevel":2,"isKeyCollected":false})";

struct Match {
    uint64_t seed;
    std::string_view progress;  ///< The stored level record; empty for a fresh install.
    int switches;               ///< Taps on the switch-weapon button before play: 1 gives the gun.
    std::string_view role;
    std::string_view result;
};

class BotMatchTest : public testing::TestWithParam<Match> {};

// The first lesson's player is a swordsman, and the switch-weapon button gives the gun; the second lesson's player
// hunts. The bot goes after its enemies, keeps clear of killers that face it, and strikes, shoots or kills by touch;
// the match ends with a result either way, and the bot leaves the end screen to the player.
TEST_P(BotMatchTest, PlaysALessonToItsEndByTouch) {
    const Match& c = GetParam();
    BotGame game(c.seed);
    if (!c.progress.empty()) game.Run("pref DataLevel text " + std::string(c.progress));
    const ordered_json start = game.StartLevel();
    ASSERT_FALSE(testing::Test::HasFailure());
    for (int tap = 0; tap < c.switches; ++tap) game.Tap("Controls/Buttons/Switch/SwitchLabel");
    ASSERT_EQ(game.driver.State()["characters"][0]["role"], c.role);

    const ordered_json decided = game.PlayOut();
    EXPECT_EQ(decided["result"], c.result) << decided.dump();
    EXPECT_EQ(decided["errors"], 0);
    const ordered_json& player = decided["characters"][0];
    EXPECT_EQ(player["alive"], c.result == "Win");
    EXPECT_GT(Walked(start["characters"][0]["position"], player["position"]), kLeastWalk);
    if (c.result == "Win") {
        for (const ordered_json& body : decided["characters"]) {
            if (body["human"] != player["human"]) {
                EXPECT_EQ(body["alive"], false) << body.dump();
            }
        }
    }

    const ordered_json ended = game.StepUntilState("END_GAME");
    game.driver.Step(kEndFrames);
    EXPECT_EQ(game.driver.State()["gameState"], "END_GAME") << "the bot leaves the screens alone";
    EXPECT_EQ(game.driver.State()["level"], ended["level"]);
}

INSTANTIATE_TEST_SUITE_P(Lessons, BotMatchTest,
                         testing::Values(Match{8, {}, 0, "Swordsman", "Win"}, Match{2, {}, 0, "Swordsman", "Lose"},
                                         Match{2, {}, 1, "Gunner", "Lose"},
                                         Match{7, kPastTheFirstLesson, 0, "NextBot", "Win"}),
                         [](const testing::TestParamInfo<Match>& info) {
                             return std::string(info.param.role) + std::string(info.param.result) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace test
