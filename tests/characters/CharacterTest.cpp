/*
 * Checks how a character changes role, heals, kills, dies, freezes, attacks, moves and revives,
 * through its public calls. Each test sets up a level with Level, then its characters with Body,
 * whose third argument makes the player; Step and StepSeconds let game time pass where a result
 * needs it. The character events are static, so a handler can hear any body, and some handlers
 * compare addresses to tell who took part.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/Character.h"
#include "characters/CharacterWorld.h"
#include "characters/Health.h"
#include "characters/behaviour/CharacterFSM.h"
#include "characters/behaviour/ManualBehaviour.h"
#include "characters/behaviour/PatrolBehaviour.h"
#include "core/Layers.h"
#include "core/flow/GameManager.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/Weapon.h"

namespace {

using game::Character;
using game::Role;

class CharacterTest : public test::CharacterWorld {};

TEST_F(CharacterTest, ARoleChangeRebuildsAllButARepeatKeepsTheMachineAndTheSilence) {
    Level(Role::Human);
    Character& body = Body(Role::Human);
    std::vector<Role> changes;
    Character::OnRoleChanged().Add([&](Character& who, Role role) {
        if (&who == &body) changes.push_back(role);
    });
    ASSERT_EQ(body.GetCharacterWeaponManager()->GetWeapon(), nullptr) << "the plain human is unarmed";

    body.SetRole(Role::Gunner);
    game::Weapon* gun = body.GetCharacterWeaponManager()->GetWeapon();
    game::CharacterFSM* machine = body.GetCharacterFSM();
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(changes, std::vector<Role>{Role::Gunner});
    EXPECT_FLOAT_EQ(body.GetHealth().MaxHealth, test::kRoleHP);

    // Changed between the two calls so that a re-read shows: with the old value, health kept from
    // the first call would pass the check as well.
    root->roleDatas[size_t(Role::Gunner)]->maxHP = 40.f;
    body.SetRole(Role::Gunner);
    // Only the addresses are compared; the old weapon is not touched after the role change.
    EXPECT_NE(body.GetCharacterWeaponManager()->GetWeapon(), gun) << "every role change builds a fresh weapon";
    EXPECT_EQ(body.GetCharacterFSM(), machine) << "the same role keeps its machine";
    EXPECT_FLOAT_EQ(body.GetHealth().MaxHealth, 40.f) << "the same role still re-reads its health";
    EXPECT_EQ(changes.size(), 1u) << "the same role raises no event";
}

TEST_F(CharacterTest, ARoleOutsideTheDataIsOutOfRangeAfterTheRoleIsStored) {
    Level(Role::Human);
    Character& body = Body(Role::Human);
    // The failed change is not rolled back: a caller that catches the exception finds the body in
    // role 22, no longer Human.
    EXPECT_THROW(body.SetRole(Role(22)), std::out_of_range);
    EXPECT_EQ(body.GetRole(), Role(22));
}

// Which set each role's computer body runs: the first behaviour patrols with the set's rest.
TEST_F(CharacterTest, EachRoleGetsItsBehaviourSet) {
    Level(Role::Human);
    struct Case {
        Role role;
        bool isRandomRest;
        float rest;
    };
    // Three sets appear: a random rest of 1, a fixed rest of 0.2 and a random rest of 0.8.
    // RangedZombie and RangedZombieB fall into different ones, so similar names do not imply the
    // same set.
    const Case cases[] = {
        {Role::NextBot, true, 1.f},   {Role::Green, true, 1.f},       {Role::Monster, true, 1.f},
        {Role::Human, false, 0.2f},   {Role::Swordsman, false, 0.2f}, {Role::GunnerF, false, 0.2f},
        {Role::ZombieA, false, 0.2f}, {Role::Thrower, false, 0.2f},   {Role::RangedZombieB, false, 0.2f},
        {Role::Gunner, false, 0.2f},  {Role::GunnerG, false, 0.2f},   {Role::RangedZombie, true, 0.8f},
    };
    for (const Case& c : cases) {
        Character& body = Body(c.role);
        auto* patrol = dynamic_cast<game::PatrolBehaviour*>(body.GetCharacterFSM()->activeMoveBehaviour);
        ASSERT_NE(patrol, nullptr) << game::ToString(c.role);
        EXPECT_EQ(patrol->IsRandomRestTime, c.isRandomRest) << game::ToString(c.role);
        EXPECT_FLOAT_EQ(patrol->RestTime, c.rest) << game::ToString(c.role);
    }
}

TEST_F(CharacterTest, ThePlayerIsManualUnlessItBecomesTheBotInAnotherRolesLevel) {
    Level(Role::Human);
    // A Gunner in a Human level already differs from the level's role and is still manual, so a
    // differing role alone does not hand the player's body to the computer.
    Character& player = Body(Role::Gunner, {}, true);
    EXPECT_NE(dynamic_cast<game::ManualBehaviour*>(player.GetCharacterFSM()->activeMoveBehaviour), nullptr);
    player.SetRole(Role::NextBot);
    auto* patrol = dynamic_cast<game::PatrolBehaviour*>(player.GetCharacterFSM()->activeMoveBehaviour);
    ASSERT_NE(patrol, nullptr) << "the player's body runs as a computer killer";
    EXPECT_TRUE(patrol->IsRandomRestTime);
}

TEST_F(CharacterTest, ThePlayerHealsATenthOfItsMaximumASecondUpToIt) {
    Level(Role::Human);
    Character& player = Body(Role::Human, {}, true);
    Character& other = Body(Role::Human);
    Step();  // Health starts full once its object has started.
    // Set after the step above, since the start of Health would otherwise overwrite the 50.
    for (Character* body : {&player, &other}) body->GetHealth().SetCurrentHealth(50.f);

    // Sixty steps make one second: a tenth of 100 is 10, which takes the player from 50 to 60. One
    // step heals about 0.17, so the tolerance of 0.5 allows for a few steps either way.
    for (int frame = 0; frame < 60; ++frame) {
        player.DoRoleAction();
        other.DoRoleAction();
        Step();
    }
    EXPECT_NEAR(player.GetHealth().CurrentHealth(), 60.f, 0.5f) << "ten of 100 hit points in one second";
    EXPECT_FLOAT_EQ(other.GetHealth().CurrentHealth(), 50.f) << "computer bodies do not heal";

    // Ten seconds would heal 100 points where only about 40 are missing, so ending exactly at the
    // maximum shows the cap.
    for (int frame = 0; frame < 600; ++frame) {
        player.DoRoleAction();
        Step();
    }
    EXPECT_FLOAT_EQ(player.GetHealth().CurrentHealth(), test::kRoleHP);

    player.GetHealth().SetCurrentHealth(10.f);
    ASSERT_TRUE(player.Die(nullptr));
    // Called both before and after a step, so healing that only took effect on the next frame
    // would show too.
    player.DoRoleAction();
    Step();
    player.DoRoleAction();
    EXPECT_FLOAT_EQ(player.GetHealth().CurrentHealth(), 0.f) << "the dead are not stepped, so not healed";
}

TEST_F(CharacterTest, AKillIsAnnouncedBeforeTheDeathAndADeadBodyNeverDiesAgain) {
    Level(Role::Human);
    Character& killer = Body(Role::NextBot);
    Character& victim = Body(Role::Human);
    std::vector<std::string> heard;
    Character::OnKill().Add([&](Character& who, Character& whom) {
        heard.push_back(std::string("kill ") + (&who == &killer && &whom == &victim ? "ok" : "wrong"));
    });
    Character::OnDie().Add([&](Character& who, Character* by) {
        heard.push_back(std::string("die ") + (&who == &victim && by == &killer ? "ok" : "wrong"));
    });

    // The refused attempt raises no event either, as the list checked below holds only the two
    // entries of the real kill.
    EXPECT_FALSE(killer.Kill(killer)) << "no one kills itself";
    EXPECT_TRUE(killer.Kill(victim));
    // The order matters to listeners: those of OnKill run before those of OnDie for the same
    // death.
    EXPECT_EQ(heard, (std::vector<std::string>{"kill ok", "die ok"}));
    EXPECT_FALSE(victim.IsAlive());
    EXPECT_FALSE(victim.CanMove());
    EXPECT_FALSE(victim.GetCharacterController()->IsEnabled()) << "the corpse no longer collides";
    EXPECT_FLOAT_EQ(victim.GetHealth().CurrentHealth(), 0.f) << "a body killed outright has no hit points left";

    // An ending effect makes the corpse mortal again; it still dies only once.
    victim.SetCanDie(true);
    EXPECT_FALSE(victim.Die(nullptr));
    EXPECT_FALSE(killer.Kill(victim));
    // Still two entries, so the refused attempts announced nothing.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(CharacterTest, HealthAtZeroKillsThroughTheSourcesCharacterOnce) {
    Level(Role::Human);
    Character& killer = Body(Role::Gunner);
    Character& victim = Body(Role::NextBot);
    int kills = 0;
    Character::OnKill().Add([&](Character&, Character&) { ++kills; });
    // The damage source is passed as a node, and the kill is still credited through the character
    // on it. This first hit takes all the health; the second strikes a corpse and must not add
    // another kill.
    victim.GetHealth().TakeDamage(test::kRoleHP, &killer.Node());
    victim.GetHealth().TakeDamage(1.f, &killer.Node());
    EXPECT_FALSE(victim.IsAlive());
    EXPECT_EQ(kills, 1);
}

TEST_F(CharacterTest, AfterAFreezeOnlyAnArmedBodyCanKill) {
    Level(Role::Human);
    Character& armed = Body(Role::Batsman);
    Character& unarmed = Body(Role::Human);
    // Both bodies lose moving, killing and dying during the freeze, and both get moving and dying
    // back. Killing returns only to the armed one, which is checked after the loop.
    for (Character* body : {&armed, &unarmed}) {
        body->BeginReTransform();
        EXPECT_FALSE(body->CanMove());
        EXPECT_FALSE(body->CanKill());
        EXPECT_FALSE(body->Die(nullptr)) << "a frozen body cannot die";
        body->EndReTransform();
        EXPECT_TRUE(body->CanMove());
        EXPECT_TRUE(body->CanDie());
    }
    EXPECT_TRUE(armed.CanKill());
    EXPECT_FALSE(unarmed.CanKill());
}

TEST_F(CharacterTest, TheCoolDownHoldsAttacksAndClearsTheAttackWhenOver) {
    Level(Role::Human);
    Character& body = Body(Role::Swordsman);
    body.Attack();
    EXPECT_TRUE(body.IsAttacking());
    // Half the cool-down has passed here, so the attack must still be running. The next wait
    // brings the total to one and a half, safely past the end.
    StepSeconds(test::kRoleCoolDown / 2.f);
    EXPECT_TRUE(body.CanNotAttack());
    EXPECT_TRUE(body.IsAttacking());
    StepSeconds(test::kRoleCoolDown);
    // Still barred, for this body holds no weapon model, but the attack is over.
    EXPECT_TRUE(body.CanNotAttack());
    EXPECT_FALSE(body.IsAttacking());
}

TEST_F(CharacterTest, AComputerBodyWithoutAWeaponOrLeaveToAttackMayNotAttack) {
    // The second argument withholds leave to attack from computer bodies.
    Level(Role::Human, false);
    EXPECT_TRUE(Body(Role::Human).CanNotAttack());
    Character& killer = Body(Role::NextBot);
    EXPECT_FALSE(killer.CanKill()) << "the level forbids computer attacks";
    EXPECT_TRUE(killer.CanNotAttack());
    // Same role and same level as the killer above; only the player flag differs.
    EXPECT_TRUE(Body(Role::NextBot, {}, true).CanKill()) << "the player may always kill";
}

TEST_F(CharacterTest, SpeedAddsThePlayerKillersBonus) {
    Level(Role::Human);
    // The bonus of 3 needs both the player and the killer role: the Gunner player below gets the
    // plain role speed.
    EXPECT_FLOAT_EQ(Body(Role::NextBot, {}, true).Speed(), test::kRoleSpeed + 3.f);
    EXPECT_FLOAT_EQ(Body(Role::Gunner, {}, true).Speed(), test::kRoleSpeed);
    game::GameManager::GetStats().speed = 2;
    // A new body is made after the upgrade, so its speed is worked out with the raised stat.
    const float upgraded = Body(Role::Gunner, {}, true).Speed();
    EXPECT_FLOAT_EQ(upgraded, test::kRoleSpeed + game::GameManager::GetStats().GetValue(game::Stats::Type::Speed));
    // Guards the check above, which would also pass if the upgrade were worth nothing.
    EXPECT_GT(upgraded, test::kRoleSpeed);
}

TEST_F(CharacterTest, ARevivedPlayerIsBackAFrameLaterInTheLevelsRoleWithFullHealth) {
    Level(Role::Gunner);
    Character& player = Body(Role::Gunner, {}, true);
    player.GetHealth().SetCurrentHealth(5.f);
    ASSERT_TRUE(player.Die(nullptr));
    // The dead player is moved away from the level's role, so that ending as Gunner proves the
    // role is taken from the level and not merely kept.
    player.SetRole(Role::Human);

    player.Revive();
    EXPECT_FALSE(player.IsAlive()) << "not before the next frame";
    // Health is filled at once while life returns later, so between the two calls a full health
    // bar does not mean a living body.
    EXPECT_FLOAT_EQ(player.GetHealth().CurrentHealth(), test::kRoleHP);
    Step(2);
    EXPECT_TRUE(player.IsAlive());
    EXPECT_TRUE(player.CanDie());
    EXPECT_TRUE(player.CanMove());
    EXPECT_EQ(player.GetRole(), Role::Gunner);
}

TEST_F(CharacterTest, AWalkingBodyShovesALoosePropOfThePlayersBodyLayer) {
    Level(Role::Human);
    test::CharacterWorld::Block({0.f, -1.f, 0.f}, {40.f, 1.f, 40.f});
    Character& body = Body(Role::Human);
    Step();
    // The two props differ only in layer and place, so the layer alone decides whether the walking
    // body pushes them.
    const struct {
        int layer;
        bool shoved;
    } cases[] = {{game::layers::kAllyBody, true}, {game::layers::kDefault, false}};
    float x = -6.f;
    // The cases run at x = -6 and x = 0, which keeps the first prop out of the second walk along
    // z.
    for (const auto& c : cases) {
        platform::GameObject& prop = platform::GameObject::Create("prop");
        prop.SetPosition({x, 0.5f, 1.5f});
        prop.SetLayer(c.layer);
        prop.Add<platform::BoxCollider>(platform::Vec3(1.f));
        auto& rigidbody = prop.Add<platform::Rigidbody>();
        body.Node().SetPosition({x, 0.f, 0.f});
        Step();
        body.GetCharacterController()->Move({0.f, 0.f, 1.f});
        // Speed along the walking direction is compared with a threshold of 20, so a slight drift
        // does not count as a shove.
        EXPECT_EQ(rigidbody.Velocity().z > 20.f, c.shoved) << c.layer << ": " << rigidbody.Velocity().z;
        x += 6.f;
    }
}

}  // namespace
