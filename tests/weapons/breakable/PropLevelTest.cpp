/*
 * Plays the first level through the driver and has the player smash the nearest crate with the
 * sword. The crate may break at any moment of the approach, so its place is copied beforehand and
 * a weak reference tells whether it still exists.
 */
#include <gtest/gtest.h>

#include "platform/scene/SceneManager.h"
#include "weapons/LevelPlay.h"
#include "weapons/breakable/BreakableObject.h"
#include "weapons/breakable/Chest.h"

namespace test {
namespace {

class PropLevelTest : public LevelPlay {};

TEST_F(PropLevelTest, TheSwordOfTheFirstLevelSmashesACrateThatThePlayerWalksUpTo) {
    EnterMatch(game::Role::Swordsman);
    const game::Character* player = Player();
    ASSERT_NE(player, nullptr);
    game::BreakableObject* crate = nullptr;
    for (game::BreakableObject* prop : platform::Scenes().FindAll<game::BreakableObject>()) {
        // A chest is also a breakable object, so it must be passed over explicitly. Among the rest
        // the loop keeps the one nearest to the player.
        if (dynamic_cast<game::Chest*>(prop)) continue;
        if (!crate || platform::Distance(prop->Node().Position(), player->Node().Position()) <
                          platform::Distance(crate->Node().Position(), player->Node().Position())) {
            crate = prop;
        }
    }
    ASSERT_NE(crate, nullptr) << "the level places crates and pots";
    const platform::Vec3 at = crate->Node().Position();
    const platform::Ref<game::BreakableObject> held(crate);
    // Walk to a few units short of it, then face it: the sword swings at what its cone holds.
    ASSERT_TRUE(WalkTo(at, [&] { return !held || platform::Distance(Player()->Node().Position(), at) < 6.f; }));
    if (held) {
        ASSERT_TRUE(Face(at));
        // Allows up to 180 steps for a swing to land.
        ASSERT_TRUE(StepUntil(
            "the crate is smashed", [&] { return !held; }, 60 * 3));
    }
    EXPECT_FALSE(held);
    EXPECT_EQ(driver.State()["errors"], 0);
}

}  // namespace
}  // namespace test
