/*
 * Plays each lesson level from the lobby to the end of the match and follows its hints on the way.
 * One long test walks through the game states in order, since each check depends on what went
 * before: the tips must be seen before any touch, and a drag then removes them while the swipe
 * hint stays. The parameter supplies the stored progress that selects the level and the words
 * expected on it. Widgets are read through the driver, while the moving hands are read from the
 * scene's components.
 */
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "characters/Character.h"
#include "core/level/LevelManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/SpriteImage.h"
#include "playtest/Driver.h"
#include "support/FirstRun.h"
#include "support/TempFolder.h"
#include "support/Widgets.h"
#include "ui/ingame/TutHand.h"
#include "ui/ingame/Tutorial_HowToKill.h"

namespace test {
namespace {

using nlohmann::ordered_json;

constexpr int kPatienceFrames = 60 * 20;
constexpr std::string_view kMoveTip = "UITutorials/Tips/StickHint/MoveBack/MoveText";
constexpr std::string_view kLookTip = "UITutorials/Tips/LookTip/LookBack/LookText";
constexpr std::string_view kSwipeText = "Tutorial_HowToKill/text";

// The views refer to string literals in the instantiation below, which live as long as the
// program; a temporary string here would leave them dangling.
struct Lesson {
    std::string_view name;
    std::string_view progress;  ///< The stored level record; empty for a fresh install.
    std::string_view move;
    std::string_view swipe;
};

class LessonHintsPlayTest : public ::testing::TestWithParam<Lesson> {
protected:
    // Steps one frame at a time, for at most 1200 frames, and not at all if the state is already
    // reached. The final assertion shows the state it got stuck in.
    void StepUntilState(std::string_view gameState) {
        for (int frame = 0; frame < kPatienceFrames && driver.State()["gameState"] != gameState; ++frame) {
            driver.Step(1);
        }
        ASSERT_EQ(driver.State()["gameState"], gameState);
    }

    // The player's heading in degrees. Such angles wrap around, so two of them are compared with
    // DeltaAngle and not by subtraction.
    static float Yaw() { return game::LevelManager::Instance()->Player()->Node().LocalEulerAngles().y; }

    // The order matters: the driver's initialiser below uses this folder's path, and members are
    // initialised in the order they are declared.
    TempFolder data;
    playtest::Driver driver{{.dataFolder = data.Path()}};
};

// A lesson's hints show the level's own words: where to walk and where to look from the countdown until the first
// touch, which goes through them to the look area below; and, while the match is in play, a hand that sweeps across
// the look area over its line of advice.
TEST_P(LessonHintsPlayTest, ShowTheWayUntilTheFirstTouchAndTheSwipeWhileInPlay) {
    const Lesson& lesson = GetParam();
    // Stored before the game is stepped to the lobby, so the level is chosen from it. An empty
    // record writes nothing, which leaves the game as on a first start.
    if (!lesson.progress.empty()) driver.SetPreference("DataLevel", std::string(lesson.progress));
    ASSERT_TRUE(StepToLobby(driver));
    EXPECT_FALSE(IsShown(driver, kMoveTip)) << "the lobby shows the level, not the hints";
    EXPECT_FALSE(IsShown(driver, kSwipeText));

    driver.Press("UiMainLobby/btnHide");
    StepUntilState("PRE_START_GAME");
    driver.Step(2);
    EXPECT_EQ(TextOf(driver, kMoveTip), lesson.move);
    EXPECT_TRUE(IsShown(driver, kLookTip));
    EXPECT_FALSE(IsShown(driver, kSwipeText)) << "the swipe hint waits for the play";
    // The hand on the thumb stick traces a push of its knob.
    const auto hands = platform::Scenes().FindAll<game::TutHand>();
    ASSERT_EQ(hands.size(), 1u);
    // Kept as a value, so it still holds the old place after the hand has moved. Thirty frames
    // later the hand must be more than 10 units away from it.
    const platform::Vec3 rest = hands.front()->transHands->Position();
    driver.Step(30);
    EXPECT_GT(platform::Distance(hands.front()->transHands->Position(), rest), 10.f);

    StepUntilState("IN_GAME");
    driver.Step(60);
    EXPECT_TRUE(IsShown(driver, kMoveTip)) << "no touch yet";
    EXPECT_EQ(TextOf(driver, kSwipeText), lesson.swipe);
    const auto hints = platform::Scenes().FindAll<game::Tutorial_HowToKill>();
    ASSERT_EQ(hints.size(), 1u);
    const game::Tutorial_HowToKill& swipe = *hints.front();
    EXPECT_GT(swipe.handImg->color.a, 0.5f) << "the hand has come in";
    // The sweep is judged from two samples 40 frames apart, so this step and the 60 frames before
    // it depend on the timing of the hand's movement.
    const float from = swipe.handRectTransform->AnchoredPosition().x;
    driver.Step(40);
    EXPECT_GT(swipe.handRectTransform->AnchoredPosition().x, from + 100.f) << "and sweeps to the right";

    // A drag that starts on the looking tip turns the view, and the tips are gone.
    const std::optional<ordered_json> tip = FindWidget(driver, kLookTip);
    // The tip must still be on the screen, since its rectangle gives the point where the drag
    // begins.
    ASSERT_TRUE(tip);
    const platform::Vec2 middle = playtest::Driver::CentreOf(*tip);
    const float x = middle.x;
    const float y = middle.y;
    const float yaw = Yaw();
    // The drag goes 100 pixels to the right in five moves of 20. A frame is stepped after the
    // start and after each move, so the game meets them one by one instead of as a single jump.
    driver.Touch(2, platform::TouchPhase::Began, {x, y});
    driver.Step(1);
    for (int step = 1; step <= 5; ++step) {
        driver.Touch(2, platform::TouchPhase::Moved, {x + 20.f * float(step), y});
        driver.Step(1);
    }
    driver.Touch(2, platform::TouchPhase::Ended, {x + 100.f, y});
    driver.Step(30);
    // DeltaAngle takes the shorter way round: a turn from 358 to 4 degrees counts as 6, not 354.
    // The absolute value accepts a turn to either side.
    EXPECT_GT(std::abs(platform::DeltaAngle(yaw, Yaw())), 5.f) << "the touch reaches the look area";
    EXPECT_FALSE(IsShown(driver, kMoveTip));
    EXPECT_FALSE(IsShown(driver, kLookTip));
    EXPECT_EQ(TextOf(driver, kSwipeText), lesson.swipe) << "the swipe hint goes on";

    // Ends the match directly instead of playing it out, since only the hint's reaction to the end
    // matters here.
    game::LevelManager::Instance()->EndGame(game::LevelResult::Win);
    StepUntilState("END_GAME");
    EXPECT_FALSE(IsShown(driver, kSwipeText)) << "and ends with the play";
    EXPECT_EQ(driver.State()["errors"], 0);
}

// The first lesson runs without stored progress, the second from a record that places the game at
// level 2. The last argument names each test after its lesson, so names must be unique and hold
// only letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(
    Lessons, LessonHintsPlayTest,
    testing::Values(Lesson{"Gunner", {}, "DRAG HERE TO WALK", "AIM THE + AT A KILLER: YOUR GUN FIRES BY ITSELF"},
                    Lesson{"NextBot",
                           R"({"level":2,"levelType":1,"levelCountToBonus":2,"bonusStepInterstitialIndex":0,)"
                           R"("bonusLevelIndex":0,"displayLevel":2,"isKeyCollected":false})",
                           "DRAG HERE TO RUN", "FOLLOW THE ARROWS AND RUN INTO THE HUMANS"}),
    [](const testing::TestParamInfo<Lesson>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
