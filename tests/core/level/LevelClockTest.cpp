/*
 * Runs a level's clock to just before and just after its end, once for a human player and once for
 * a killer, and checks the result on both sides of that moment. Each round makes its own level and
 * destroys it before the next begins.
 */
#include <gmock/gmock.h>

#include "characters/CharacterWorld.h"
#include "core/level/LevelResult.h"

namespace test {
namespace {

using game::LevelResult;
using game::Role;

class LevelClockTest : public CharacterWorld {};

TEST_F(LevelClockTest, TheTimedEndWinsForAHumanAndLosesForAKillerWhoHasTwiceAsLong) {
    const struct {
        Role player;
        LevelResult atTheEnd;
        float seconds;
    } cases[] = {{Role::Human, LevelResult::Win, 2.f}, {Role::NextBot, LevelResult::Lose, 4.f}};
    for (const auto& clock : cases) {
        SCOPED_TRACE(game::ToString(clock.player));
        CastLevel& cast = Level(clock.player);
        // Without a game root the decided level stays where it is: the end state is the road tests' to enter.
        if (root) {
            platform::Destroy(root->Node());
            // Cleared along with its node, so that a later round does not destroy it again.
            root = nullptr;
            Step();
        }
        cast.levelTime = 2.f;
        cast.StartTimeCounter();
        // The same level time of 2 s is checked at 1.8 and 2.2 s for the human, and at 3.8 and 4.2
        // s for the killer.
        StepSeconds(clock.seconds - 0.2f);
        EXPECT_EQ(cast.Result(), LevelResult::NotDecided);
        StepSeconds(0.4f);
        EXPECT_EQ(cast.Result(), clock.atTheEnd);

        cast.ResetLevelState();
        EXPECT_EQ(cast.Result(), LevelResult::NotDecided);
        EXPECT_EQ(cast.HumanCount(), 0);
        EXPECT_EQ(cast.ZombieCount(), 0);
        platform::Destroy(cast.Node());
        Step();
    }
}

}  // namespace
}  // namespace test
