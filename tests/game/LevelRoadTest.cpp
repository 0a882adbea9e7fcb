#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/data/DataLevel.h"
#include "core/data/LevelLayout.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelResult.h"
#include "game/RoadPlay.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "playtest/Driver.h"
#include "support/TempFolder.h"
#include "ui/UiController.h"
#include "ui/screens/UiMainLobby.h"

namespace test {
namespace {

using Json = RoadPlay::Json;

/// The build index of the second tutorial: after the splash, the master scene, the two bonus levels and the first.
constexpr int kSecondTutorialScene = 5;
/// Lives that a player gets to clear the first level, the first one's revives being free, and the frames of each.
constexpr int kLives = 40;
constexpr int kLifeFrames = 60 * 120;
/// A seed whose first level the hunt can clear.
constexpr uint64_t kWinnableSeed = 1;

/// Where every body of the cast stands, and the level clock, as one value to compare.
Json Frozen(const Json& state) {
    Json frozen = {{"clock", state["clock"]}, {"at", Json::array()}};
    for (const Json& body : state["characters"]) frozen["at"].push_back(body["position"]);
    return frozen;
}

/// The level road from a fresh data folder, played through the driver as a player would.
class LevelRoadTest : public ::testing::Test {
protected:
    void Restart() {
        driver.reset();
        driver = std::make_unique<playtest::Driver>(playtest::DriverOptions{.dataFolder = data.Path(), .seed = seed});
        road = std::make_unique<RoadPlay>(*driver);
    }

    TempFolder data;
    uint64_t seed = 1;
    /// What listeners of the level's end heard; made before the driver, so that it outlives the game's listeners.
    Json heard = Json::array();
    std::unique_ptr<playtest::Driver> driver =
        std::make_unique<playtest::Driver>(playtest::DriverOptions{.dataFolder = data.Path()});
    std::unique_ptr<RoadPlay> road = std::make_unique<RoadPlay>(*driver);
};

TEST_F(LevelRoadTest, PauseStopsTheClockAndTheCastAndResumeGoesOn) {
    road->EnterMatch();
    driver->Step(60);
    const struct {
        const char* pause;
        const char* resume;
    } ways[] = {{"press Controls/Pause", "press UIPauseGame/resumeBtn"}, {"key tab down", "key tab up"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.pause);
        road->Run(way.pause);
        driver->Step(2);
        const Json paused = driver->State();
        EXPECT_EQ(paused["timeScale"], 0.0);
        EXPECT_EQ(road->TextOf("UIPauseGame/Box/Title"), "PAUSED");
        driver->Step(120);
        EXPECT_EQ(Frozen(driver->State()), Frozen(paused)) << "nothing moves and the clock stands";

        road->Run(way.resume);
        driver->Step(60);
        const Json resumed = driver->State();
        EXPECT_EQ(resumed["timeScale"], 1.0);
        EXPECT_EQ(road->TextOf("UIPauseGame/Box/Title"), "") << "the popup closes";
        EXPECT_LT(resumed["clock"].get<double>(), paused["clock"].get<double>()) << "the clock runs again";
        EXPECT_NE(Frozen(resumed)["at"], Frozen(paused)["at"]) << "the cast moves again";
        ASSERT_EQ(resumed["gameState"], "IN_GAME");
    }
    EXPECT_EQ(driver->State()["errors"], 0);
}

TEST_F(LevelRoadTest, AWinLoadsTheNextLevelAndARestartKeepsIt) {
    seed = kWinnableSeed;
    Restart();
    const Json first = road->EnterMatch();
    ASSERT_EQ(first["level"]["levelType"], 1) << "a fresh player starts on the tutorial";

    // What the level's end listeners see: the end state already entered, the record not yet moved on.
    game::GameManager& root = *game::GameManager::Instance();
    root.OnLevelEnd.Add([&](game::LevelResult result) {
        heard.push_back({game::ToString(result), game::ToString(root.GameStateController().CurrentGameState),
                         driver->State()["level"]["displayLevel"]});
    });

    Json state;
    for (int life = 0; life < kLives; ++life) {
        state = road->Hunt(kLifeFrames);
        if (state["result"] != "Lose") break;
        road->StepUntilState("END_GAME");
        road->PressWhenPressable("UiLose/btnRevive");
        road->StepUntilState("IN_GAME");
    }
    ASSERT_EQ(state["result"], "Win") << state.dump();
    EXPECT_EQ(state["killers"], 0);

    const Json ended = road->StepUntilState("END_GAME");
    // The first tutorial won: the second, one level nearer the first bonus level.
    const Json next = {
        {"bonusLevelIndex", 0}, {"bonusStepInterstitialIndex", 0}, {"displayLevel", 2}, {"isKeyCollected", false},
        {"level", 2},           {"levelCountToBonus", 2},          {"levelType", 1}};
    EXPECT_EQ(ended["level"], next);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), Json::array({"Win", "END_GAME", 1}));
    EXPECT_EQ(ended["errors"], 0);

    road->PressWhenPressable("UiWin/btnCollectGold");
    const Json lobby = road->StepUntilState("LOBBY");
    EXPECT_EQ(lobby["scenes"], Json::array({1, kSecondTutorialScene})) << "the next level alone is loaded";
    EXPECT_EQ(lobby["result"], "NotDecided");
    const Json gold = lobby["gold"];

    Restart();
    const Json again = road->StepUntilState("LOBBY");
    EXPECT_EQ(again["level"], next) << "the stored record";
    EXPECT_EQ(again["scenes"], Json::array({1, kSecondTutorialScene}));
    EXPECT_EQ(again["gold"], gold);
    road->StepUntil("the lobby's play", [&](const Json&) { return road->IsPressable("UiMainLobby/btnHide"); });
    EXPECT_EQ(again["errors"], 0);
}

TEST_F(LevelRoadTest, ADoubleTapLoadsOneLevelAndGoingHomeLosesWithoutEndingTheLevel) {
    const Json lobby = road->StepUntilState("LOBBY");
    game::GameManager& root = *game::GameManager::Instance();
    // The lobby shows no in-play controls, and a resume there brings none.
    root.Resume();
    driver->Step(1);
    EXPECT_FALSE(road->IsPressable("Controls/Pause"));

    // A play button hidden in one level is offered again by the next.
    platform::Button& play = *root.GetUiController()->uiMainLobby->BtnPlay();
    play.Node().SetActive(false);
    root.LoadLevel();
    root.LoadLevel();
    const Json reloaded = road->StepUntilState("LOBBY");
    EXPECT_TRUE(play.Node().IsActiveSelf());
    EXPECT_EQ(reloaded["scenes"], lobby["scenes"]) << "one level, loaded once";
    EXPECT_EQ(reloaded["objects"], lobby["objects"]) << "nothing of a second load is left";

    road->EnterMatch();
    root.OnLevelEnd.Add([&](game::LevelResult result) {
        heard.push_back(std::string(game::ToString(result)) + " in " +
                        std::string(game::ToString(root.GameStateController().CurrentGameState)));
    });
    road->PressWhenPressable("Controls/Pause");
    road->PressWhenPressable("UIPauseGame/HomeBtn");
    EXPECT_EQ(heard, Json::array({"Lose in IN_GAME"}));
    const Json home = road->StepUntilState("LOBBY");
    EXPECT_EQ(home["level"], lobby["level"]) << "the same level again";
    EXPECT_EQ(home["timeScale"], 1.0);
    EXPECT_EQ(home["errors"], 0);
}

// A stored record past the build's levels and past its bonus levels plays the nearest level there is; the damaged
// text is kept aside, and the next bonus visit starts the bonus levels over.
TEST_F(LevelRoadTest, ARecordPastTheBuildPlaysTheNearestLevelThereIs) {
    driver->SetPreference("DataLevel", Json::parse(R"({"level":99,"levelType":2,"levelCountToBonus":1,)"
                                                   R"("bonusStepInterstitialIndex":0,"bonusLevelIndex":40,)"
                                                   R"("displayLevel":7,"isKeyCollected":false})")
                                           .dump());
    const Json lobby = road->StepUntilState("LOBBY");
    EXPECT_EQ(lobby["level"]["level"], game::LevelLayout::Current()->LevelCount(game::LevelType::NormalLevel));
    EXPECT_FALSE(driver->Preference("DataLevelDamaged").is_null());
    EXPECT_EQ(lobby["errors"], 0);

    game::GameManager& root = *game::GameManager::Instance();
    root.IncreaseLevel();  // the win that ends the count to the bonus level
    EXPECT_EQ(root.GetDataLevel().levelType, game::LevelType::Bonus);
    EXPECT_EQ(root.GetDataLevel().level, 1);
}

}  // namespace
}  // namespace test
