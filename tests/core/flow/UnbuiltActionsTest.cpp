/*
 * Calls two in-play actions by hand and checks what they do to the characters of a level that the
 * test sets up. One action is built around the in-game state of the root's state controller, the
 * other is taken from that controller ready made. Neither is reached through a state change, so
 * the test alone decides when each acts.
 */
#include <gmock/gmock.h>

#include "characters/CharacterWorld.h"
#include "core/flow/GameFSM.h"
#include "core/flow/actions/CounterStrikeInGameAction.h"
#include "core/flow/actions/PreStartAction.h"

namespace test {
namespace {

using game::Role;

/// The in-play actions that no level builds, on a hand-made level.
class UnbuiltActionsTest : public CharacterWorld {};

TEST_F(UnbuiltActionsTest, TheCounterStrikeActionMakesTheLevelsPlayerAttackEveryFrame) {
    CastLevel& cast = Level(Role::Human);
    game::Character& player = Body(Role::Human, {}, true);
    game::CounterStrikeInGameAction action(*root->GameStateController().inGameState);
    EXPECT_FALSE(player.IsAttacking());
    action.OnUpdate();
    EXPECT_TRUE(player.IsAttacking());

    // The action keeps the level of its making: the player of a later level is left alone.
    platform::Destroy(cast.Node());
    Step();
    Level(Role::Human);
    game::Character& later = Body(Role::Human, {}, true);
    action.OnUpdate();
    EXPECT_FALSE(later.IsAttacking());
}

TEST_F(UnbuiltActionsTest, AliveCharactersCanDieOnlyOnATutorialLevel) {
    Level(Role::Human);
    game::Character& human = Body(Role::Human);
    game::Character& killer = Body(Role::NextBot);
    game::Character& dead = Body(Role::Human);
    // The loop's last check needs a body that is already dead, so a failed death ends the test
    // here.
    ASSERT_TRUE(dead.Die(nullptr));
    const std::vector<game::Character*> characters{&human, &killer, &dead};
    game::PreStartAction& action = *root->GameStateController().preStartGameAction;

    for (const auto type : {game::LevelType::NormalLevel, game::LevelType::Tutorial}) {
        // The same action gives both answers, so the type must be set before each call. With the
        // normal level first, a true result can only come from the tutorial call.
        root->GetDataLevel().levelType = type;
        action.ModifyAliveCharacters(characters);
        const bool canDie = type == game::LevelType::Tutorial;
        EXPECT_EQ(human.CanDie(), canDie);
        EXPECT_EQ(killer.CanDie(), canDie);
        EXPECT_FALSE(dead.CanDie()) << "the dead are left as they are";
    }
}

}  // namespace
}  // namespace test
