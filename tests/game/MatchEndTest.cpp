#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "playtest/Driver.h"
#include "support/Hunt.h"
#include "support/TempFolder.h"

namespace test {
namespace {

using nlohmann::ordered_json;

/// Frames that any one step of the road may take: the loading of a level, a camera move, a reveal or a countdown.
constexpr int kPatienceFrames = 60 * 20;
/// Frames the player may take to walk up to the killers and meet them.
constexpr int kHuntFrames = 60 * 60;
/// A seed whose first level puts a killer where the player can walk to it.
constexpr uint64_t kReachableSeed = 2;
/// Screen points of the joystick's rest and of its push straight ahead.
constexpr int kStickX = 220;
constexpr int kStickY = 525;
constexpr int kStickAheadY = 445;
/// Where a look drag starts, and the degrees of turn that one pixel of drag gives, measured by play.
constexpr int kLookX = 900;
constexpr int kLookY = 300;
constexpr double kDegreesPerPixel = 0.29;
/// Frames between two steering looks, and the least world units walked in them that is not being stuck.
constexpr int kSteerFrames = 10;
constexpr double kStuckDistance = 0.3;

/// A fresh player walks up to the killers by touch alone until the match is decided, then follows the screens.
class MatchEndTest : public ::testing::Test {
protected:
    ordered_json StepUntilState(std::string_view gameState) {
        for (int frame = 0; frame < kPatienceFrames; ++frame) {
            driver.Step(1);
            const ordered_json state = driver.State();
            if (state["gameState"] == gameState && state["loading"] == false) return state;
        }
        ADD_FAILURE() << "never in " << gameState << "; last state " << driver.State().dump();
        return driver.State();
    }

    bool IsPressable(std::string_view name) const {
        for (const ordered_json& widget : driver.Widgets()) {
            if (widget["name"] == name && widget["pressable"] == true) return true;
        }
        return false;
    }

    std::string TextOf(std::string_view name) const {
        for (const ordered_json& widget : driver.Widgets()) {
            if (widget["name"] == name) return widget["text"];
        }
        return {};
    }

    void PressWhenPressable(const std::string& name) {
        for (int frame = 0; frame < kPatienceFrames && !IsPressable(name); ++frame) driver.Step(1);
        driver.Press(name);
    }

    void Run(const std::string& line) {
        const ordered_json answer = driver.Execute(line);
        ASSERT_EQ(answer["ok"], true) << line << ": " << answer.dump();
    }

    /// Turns the view by a drag on the look area; positive degrees turn the way a drag to the right does.
    void Turn(double degrees) {
        const int pixels = int(std::lround(degrees / kDegreesPerPixel));
        Run("touch 2 down " + std::to_string(kLookX) + " " + std::to_string(kLookY));
        driver.Step(1);
        const int moves = std::max(1, std::abs(pixels) / 20);
        for (int move = 1; move <= moves; ++move) {
            Run("touch 2 move " + std::to_string(kLookX + pixels * move / moves) + " " + std::to_string(kLookY));
            driver.Step(1);
        }
        Run("touch 2 up " + std::to_string(kLookX + pixels) + " " + std::to_string(kLookY));
        driver.Step(1);
    }

    /// Holds the stick ahead and steers toward the first living killer until the match leaves play.
    ordered_json HuntUntilDecided() {
        Run("touch 1 down " + std::to_string(kStickX) + " " + std::to_string(kStickY));
        driver.Step(1);
        Run("touch 1 move " + std::to_string(kStickX) + " " + std::to_string(kStickAheadY));
        ordered_json state = driver.State();
        ordered_json previous = state["characters"][0]["position"];
        int stuck = 0;
        for (int frame = 0; frame < kHuntFrames; frame += kSteerFrames) {
            driver.Step(kSteerFrames);
            state = driver.State();
            if (state["result"] != "NotDecided") break;
            const ordered_json& at = state["characters"][0]["position"];
            const ordered_json* target = test::KillerToMeet(state);
            if (!target) break;
            const double dx = at[0].get<double>() - previous[0].get<double>();
            const double dz = at[2].get<double>() - previous[2].get<double>();
            if (std::hypot(dx, dz) < kStuckDistance) {
                Turn((stuck++ / 3) % 2 == 0 ? 90.0 : -90.0);
            } else {
                stuck = 0;
                const double wantX = (*target)["position"][0].get<double>() - at[0].get<double>();
                const double wantZ = (*target)["position"][2].get<double>() - at[2].get<double>();
                double turn = (std::atan2(-wantX, -wantZ) - std::atan2(-dx, -dz)) * 180.0 / std::numbers::pi;
                turn = std::remainder(turn, 360.0);
                if (std::abs(turn) > 8.0) Turn(std::clamp(turn, -60.0, 60.0));
            }
            previous = driver.State()["characters"][0]["position"];
        }
        Run("touch 1 up " + std::to_string(kStickX) + " " + std::to_string(kStickAheadY));
        driver.Step(1);
        return driver.State();
    }

    /// From the first frame into the first level, and on until the player has died there and the lose screen is up;
    /// answers the lobby's state.
    ordered_json LoseTheFirstLevel() {
        PressWhenPressable("PopupGDPR/agree");
        const ordered_json lobby = StepUntilState("LOBBY");
        PressWhenPressable("UiMainLobby/Play");
        for (int frame = 0; frame < kPatienceFrames && driver.State()["gameState"] == "LOBBY"; ++frame) driver.Step(1);
        if (driver.State()["gameState"] == "CHOOSE_ROLE") PressWhenPressable("PopupChooseRole/NoThanks");
        const ordered_json match = StepUntilState("IN_GAME");
        EXPECT_EQ(match["characters"][0]["human"], true) << "the first level is played as a human";

        const ordered_json decided = HuntUntilDecided();
        EXPECT_EQ(decided["result"], "Lose") << decided.dump();
        EXPECT_EQ(decided["characters"][0]["alive"], false) << "a human player loses by dying";

        const ordered_json ended = StepUntilState("END_GAME");
        EXPECT_EQ(ended["result"], "Lose");
        for (int frame = 0; frame < kPatienceFrames && !IsPressable("UiLose/btnRevive"); ++frame) driver.Step(1);
        EXPECT_EQ(TextOf("UiLose/Title"), "YOU LOSE");
        return lobby;
    }

    TempFolder data;
    playtest::Driver driver{{.dataFolder = data.Path(), .seed = kReachableSeed}};
};

TEST_F(MatchEndTest, APlayerWhoMeetsTheKillersLosesAndRetriesTheSameLevel) {
    // The first display level offers only its free revive, so the same scene is played as the second.
    driver.SetPreference("DataLevel", ordered_json::parse(R"({"bonusLevelIndex":0,"bonusStepInterstitialIndex":0,)"
                                                          R"("displayLevel":2,"isKeyCollected":false,"level":1,)"
                                                          R"("levelCountToBonus":3,"levelType":1})")
                                          .dump());
    const ordered_json lobby = LoseTheFirstLevel();
    ASSERT_FALSE(HasFailure());
    PressWhenPressable("UiLose/btnRetry");

    const ordered_json again = StepUntilState("LOBBY");
    EXPECT_EQ(again["result"], "NotDecided");
    // A key found on the way stays found, so the record is compared by its place on the level road.
    for (const char* field : {"level", "levelType", "displayLevel"}) {
        EXPECT_EQ(again["level"][field], lobby["level"][field]) << "a lost level is played again";
    }
    for (int frame = 0; frame < kPatienceFrames && !IsPressable("UiMainLobby/Play"); ++frame) driver.Step(1);
    EXPECT_TRUE(IsPressable("UiMainLobby/Play")) << "the lobby offers the level again";
    EXPECT_EQ(again["errors"], 0);
}

TEST_F(MatchEndTest, TheFirstLevelsReviveIsFreeAndPlaysOnWhereThePlayerFell) {
    LoseTheFirstLevel();
    ASSERT_FALSE(HasFailure());
    const ordered_json fallen = driver.State();
    PressWhenPressable("UiLose/btnRevive");

    StepUntilState("REVIVE");
    driver.Step(1);  // the body stands up in the frame after the revive
    const ordered_json revived = driver.State();
    EXPECT_EQ(revived["result"], "NotDecided");
    EXPECT_EQ(revived["characters"][0]["alive"], true);
    EXPECT_EQ(revived["level"], fallen["level"]);
    EXPECT_EQ(TextOf("UiLose/Title"), "") << "the lose screen closes";
    const ordered_json playing = StepUntilState("IN_GAME");
    EXPECT_EQ(playing["characters"][0]["alive"], true);
    EXPECT_LE(playing["clock"].get<double>(), fallen["clock"].get<double>()) << "the same match goes on";
    EXPECT_EQ(playing["errors"], 0);
}

}  // namespace
}  // namespace test
