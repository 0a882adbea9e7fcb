/*
 * Plays a fresh game through the driver from the consent popup to a running match, checking the
 * reported state at each stage. The waits for states and for buttons share one loop, which steps a
 * frame and then tests a condition. The stages are awaited in the order they come, because a wait
 * for one already gone by can use up its whole patience.
 */
#include <cctype>
#include <functional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "playtest/Driver.h"
#include "support/TempFolder.h"
#include "support/Widgets.h"

namespace test {
namespace {

using nlohmann::ordered_json;

/// Frames that any one step of the road may take: the loading of a level, a camera move, a reveal or a countdown.
constexpr int kPatienceFrames = 60 * 20;

/// The whole game from its first frame on a fresh data folder, played through the driver as a player would.
class MainRoadTest : public ::testing::Test {
protected:
    /// Steps frame by frame until `reached` holds for the state, and answers that state; fails after the patience.
    ordered_json StepUntil(const std::string& what, const std::function<bool(const ordered_json&)>& reached) {
        // The step comes before the test, so a condition that already holds still costs one frame.
        for (int frame = 0; frame < kPatienceFrames; ++frame) {
            driver.Step(1);
            const ordered_json state = driver.State();
            if (reached(state)) return state;
        }
        // This marks the test failed without stopping it, so the caller goes on with the last
        // state.
        ADD_FAILURE() << "never " << what << "; last state " << driver.State().dump();
        return driver.State();
    }

    ordered_json StepUntilState(std::string_view gameState) {
        return StepUntil("in " + std::string(gameState), [gameState](const ordered_json& state) {
            // A state can be reported while its level still loads, so both conditions must hold.
            return state["gameState"] == gameState && state["loading"] == false;
        });
    }

    std::string TextOf(std::string_view name) const { return test::TextOf(driver, name); }
    bool IsPressable(std::string_view name) const { return test::IsPressable(driver, name); }

    void PressWhenPressable(const std::string& name) {
        StepUntil(name + " pressable", [&](const ordered_json&) { return IsPressable(name); });
        driver.Press(name);
    }

    TempFolder data;
    // Declared after the folder, whose path it takes, and so destroyed before it.
    playtest::Driver driver{{.dataFolder = data.Path()}};
};

TEST_F(MainRoadTest, AFreshPlayerGoesFromTheLobbyIntoAMatch) {
    PressWhenPressable("PopupGDPR/agree");
    const ordered_json lobby = StepUntilState("LOBBY");
    EXPECT_EQ(lobby["level"]["level"], 1);
    EXPECT_EQ(lobby["level"]["displayLevel"], 1);
    EXPECT_EQ(lobby["result"], "NotDecided");
    EXPECT_EQ(lobby["characters"], ordered_json::array()) << "the cast comes with the role reveal";

    PressWhenPressable("UiMainLobby/btnHide");
    // The role offer may or may not come, so this waits only for the lobby to end and declines the
    // offer if there is one.
    if (StepUntil("past the lobby", [](const ordered_json& state) {
            return state["gameState"] != "LOBBY";
        })["gameState"] == "CHOOSE_ROLE") {
        PressWhenPressable("PopupChooseRole/btNoThanks");
    }

    const ordered_json reveal = StepUntilState("SHOW_ROLE");
    // These two stop the test, since element 0 is read next.
    ASSERT_TRUE(reveal["characters"].is_array());
    ASSERT_FALSE(reveal["characters"].empty());
    const ordered_json& player = reveal["characters"][0];
    EXPECT_EQ(player["player"], true);
    EXPECT_EQ(player["alive"], true);
    int humans = 0;
    int killers = 0;
    // The conditional picks the counter itself, so a cast of three humans and one killer leaves 3
    // and 1.
    for (const ordered_json& body : reveal["characters"]) (body["human"] == true ? humans : killers) += 1;
    EXPECT_EQ(reveal["humans"], humans);
    EXPECT_EQ(reveal["killers"], killers);
    EXPECT_GT(humans, 0);
    EXPECT_GT(killers, 0);
    std::string shownRole(player["role"].get<std::string>());
    // std::toupper is undefined for negative values, which a plain char may hold.
    for (char& c : shownRole) c = char(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(TextOf("UiShowRole/txtRole"), shownRole) << "the reveal names the player's role";

    const ordered_json countdown = StepUntilState("PRE_START_GAME");
    EXPECT_EQ(countdown["characters"][0]["role"], player["role"]) << "the revealed role is the one played";

    const ordered_json match = StepUntilState("IN_GAME");
    EXPECT_EQ(match["result"], "NotDecided");
    EXPECT_EQ(match["timeScale"], 1.0);
    EXPECT_GT(match["clock"].get<double>(), 0.0);
    EXPECT_FALSE(IsPressable("UiMainLobby/btnHide")) << "the lobby goes with the play button";
    const double clock = match["clock"].get<double>();
    driver.Step(60);
    const ordered_json later = driver.State();
    // The match may be decided within these 60 frames, so the clock is compared only while play
    // goes on.
    if (later["gameState"] == "IN_GAME") {
        EXPECT_LT(later["clock"].get<double>(), clock) << "the level clock runs";
    }
    EXPECT_EQ(later["errors"], 0);
}

}  // namespace
}  // namespace test
