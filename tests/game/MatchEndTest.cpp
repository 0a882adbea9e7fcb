#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "playtest/CommandProtocol.h"
#include "playtest/Driver.h"
#include "support/Hunt.h"
#include "support/TempFolder.h"
#include "support/Widgets.h"

namespace test {
namespace {

using nlohmann::ordered_json;

/// Frames that any one step of the road may take: the loading of a level, a camera move, a reveal or a countdown.
constexpr int kPatienceFrames = 60 * 20;
/// Frames the player may take to walk up to the killers and meet them.
constexpr int kHuntFrames = 60 * 60;
/// A seed whose first level puts a killer where the player can walk to it.
constexpr uint64_t kReachableSeed = 2;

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

    bool IsPressable(std::string_view name) const { return test::IsPressable(driver, name); }

    std::string TextOf(std::string_view name) const { return test::TextOf(driver, name); }

    void PressWhenPressable(const std::string& name) {
        for (int frame = 0; frame < kPatienceFrames && !IsPressable(name); ++frame) driver.Step(1);
        driver.Press(name);
    }

    void Run(const std::string& line) {
        const ordered_json answer = playtest::CommandProtocol(driver).Execute(line);
        ASSERT_EQ(answer["ok"], true) << line << ": " << answer.dump();
    }

    /// From the first frame into the first level, and on until the player has died there and the lose screen is up;
    /// answers the lobby's state.
    ordered_json LoseTheFirstLevel() {
        PressWhenPressable("PopupGDPR/agree");
        const ordered_json lobby = StepUntilState("LOBBY");
        PressWhenPressable("UiMainLobby/btnHide");
        for (int frame = 0; frame < kPatienceFrames && driver.State()["gameState"] == "LOBBY"; ++frame) driver.Step(1);
        if (driver.State()["gameState"] == "CHOOSE_ROLE") PressWhenPressable("PopupChooseRole/btNoThanks");
        const ordered_json match = StepUntilState("IN_GAME");
        EXPECT_EQ(match["characters"][0]["human"], true) << "the first level is played as a human";

        const ordered_json decided = Hunt::UntilDecided(driver, kHuntFrames);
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
    for (int frame = 0; frame < kPatienceFrames && !IsPressable("UiMainLobby/btnHide"); ++frame) driver.Step(1);
    EXPECT_TRUE(IsPressable("UiMainLobby/btnHide")) << "the lobby offers the level again";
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
