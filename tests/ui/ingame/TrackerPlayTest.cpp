/*
 * Checks in a running match which roles see arrows that point to prey behind them. Play forces the
 * role under test and steps until the match has run for a while; the test then moves one living
 * character behind the player and looks at the arrow that belongs to it. It does so at two
 * distances, one on each side of the arrows' reach. Where an arrow is expected, its place on the
 * display is checked as well.
 */
#include <functional>
#include <string_view>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "characters/Character.h"
#include "characters/Role.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/RectTransform.h"
#include "playtest/Driver.h"
#include "support/FirstRun.h"
#include "support/TempFolder.h"
#include "ui/UiController.h"
#include "ui/ingame/Tracker.h"
#include "ui/ingame/UITracker.h"

namespace test {
namespace {

using nlohmann::ordered_json;

constexpr int kPatienceFrames = 60 * 20;
/// World units from the player: the arrows reach 40.
constexpr float kJustWithin = 39.f;
constexpr float kJustBeyond = 41.f;

/// A match played as `role` until it is under way, to look at the prey arrows.
class TrackerPlayTest : public ::testing::TestWithParam<game::Role> {
protected:
    // The role is forced after the lobby is reached and before the press that leaves it. The 60
    // frames at the end let the match get going before anything is measured.
    void Play() {
        ASSERT_TRUE(StepToLobby(driver));
        game::LevelManager::Instance()->isForcePlayerRole = true;
        game::LevelManager::Instance()->playerRole = GetParam();
        driver.Press("UiMainLobby/btnHide");
        for (int frame = 0; frame < kPatienceFrames && driver.State()["gameState"] != "IN_GAME"; ++frame) {
            driver.Step(1);
        }
        ASSERT_EQ(driver.State()["gameState"], "IN_GAME");
        driver.Step(60);
    }

    // Looks the overlay up by the name of its object under the UI controller and dereferences it
    // unchecked, so it is usable only once the game has built its interface.
    static game::UITracker& Overlay() {
        platform::GameObject* display = game::GameManager::Instance()->uiController->Node().Find("Display");
        return *display->Get<game::UITracker>();
    }

    TempFolder data;
    playtest::Driver driver{{.dataFolder = data.Path()}};
};

TEST_P(TrackerPlayTest, OnlyANextBotSeesArrowsTowardNearPreyOutOfSight) {
    Play();
    // A failed assertion inside Play returns from Play alone, so the test has to stop itself here
    // before it touches a level that may not be ready.
    ASSERT_FALSE(HasFailure());
    const game::LevelManager& level = *game::LevelManager::Instance();
    const game::Character& player = *level.Player();
    ASSERT_EQ(player.GetRole(), GetParam());
    game::UITracker::UITrackerAction& action = *Overlay().trackerAction;
    // There are as many trackers as characters, and the two lists run in parallel: the index found
    // for the prey below also picks its arrow.
    ASSERT_EQ(action.activeTrackerCount, int(level.Characters().size()));
    // A human of the cast is put behind the player, once just within reach and once just beyond it.
    game::Character* prey = nullptr;
    size_t index = 0;
    for (size_t i = 1; i < level.Characters().size(); ++i) {
        game::Character* member = level.Characters()[i].Get();
        // Empty slots are passed over, as are the dead, NextBots and those who cannot die. The
        // first one left serves as prey.
        if (member && member->IsAlive() && member->GetRole() != game::Role::NextBot && member->CanDie()) {
            prey = member;
            index = i;
            break;
        }
    }
    ASSERT_NE(prey, nullptr);
    const game::Tracker& arrow = *action.trackers[index];
    for (const auto& [distance, inReach] : {std::pair{kJustWithin, true}, {kJustBeyond, false}}) {
        SCOPED_TRACE(distance);
        // Going against the forward direction puts the prey out of view. Setting its height to 0
        // barely alters the distance: for a player 2 units up, 39 becomes about 39.05, well short
        // of 40.
        platform::Vec3 behind = player.Node().Position() - player.Node().Forward() * distance;
        behind.y = 0.f;
        prey->BeginReTransform();
        prey->SetPosition(behind);
        prey->EndReTransform();
        driver.Step(2);
        // Of the six pairs of role and distance, just one expects an arrow: a NextBot with its
        // prey at 39.
        const bool wanted = GetParam() == game::Role::NextBot && inReach;
        EXPECT_EQ(arrow.Node().IsActiveSelf(), wanted);
        if (!wanted) continue;
        // Behind the camera the point is mirrored, so the arrow stands on the display's lower edge, wholly inside.
        const platform::Vec2 at = arrow.rectTransform->AnchoredPosition();
        const platform::Vec2 display = arrow.displayRectTransform->Size();
        const platform::Vec3 half = arrow.PositionOffset();
        // Half the arrow's size is kept free at both sides. On a display 1000 wide with a half
        // width of 30, the centre may lie from 30 to 970.
        EXPECT_GE(at.x, half.x);
        EXPECT_LE(at.x, display.x - half.x);
        EXPECT_NEAR(at.y, half.y, 1.f) << "at the bottom edge";
    }
}

INSTANTIATE_TEST_SUITE_P(Roles, TrackerPlayTest,
                         ::testing::Values(game::Role::NextBot, game::Role::Green, game::Role::Batsman));

}  // namespace
}  // namespace test
