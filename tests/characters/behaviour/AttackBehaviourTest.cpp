/*
 * Runs armed characters in a small combat scene and watches which behaviour their state machine
 * holds. Each frame the attacker acts first and the world steps after, so hits, destruction and
 * transitions unfold as in play. The gun tests cover what starts an attack and what ends it: a
 * lost target, an empty magazine or the time limit. The last test questions a ranged killer's
 * target search directly, then raises combat events to see which of them alert it.
 */
#include <gtest/gtest.h>

#include "characters/Health.h"
#include "characters/behaviour/AttackBehaviour.h"
#include "characters/behaviour/CharacterFSM.h"
#include "characters/behaviour/GunAttackBehaviour.h"
#include "characters/behaviour/ZombieRangeAttackTransition.h"
#include "core/shared/EventBroker.h"
#include "platform/scene/GameObject.h"
#include "weapons/CombatWorld.h"
#include "weapons/RaycastWeapon.h"

namespace {

using game::Role;
using platform::Vec3;

class AttackBehaviourTest : public test::CombatWorld {
protected:
    /// A victim that stands still, with a board up to the killers' aim height and wide enough for the gunners' fan.
    game::Character& Victim(Role role, const Vec3& position) {
        game::Character& victim = Fighter(role, position);
        // As a child of the victim, the board moves when the victim is moved and goes when the
        // victim is destroyed.
        Block(position, {1.5f, 4.f, 0.3f}).SetParent(&victim.Node());
        return victim;
    }
    /// Runs the attacker's behaviour each frame until `done` holds or `seconds` pass; answers whether it held.
    template <class Done>
    bool Run(game::Character& attacker, float seconds, Done done) {
        for (float t = 0.f; t < seconds; t += kFrameSeconds) {
            // A dead attacker no longer acts, but the world still steps, so `done` can come to
            // hold from what is already under way.
            if (attacker.IsAlive()) attacker.DoRoleAction();
            Step();
            if (done()) return true;
        }
        return false;
    }
};

TEST_F(AttackBehaviourTest, AGunAttackEndsWhenItsTargetIsDestroyedOrTheMagazineIsEmpty) {
    Level(Role::Batsman);
    Floor(40.f);
    Step();
    game::Character& gunner = Fighter(Role::Gunner, {0.f, 0.f, 0.f});
    game::Character& zombie = Victim(Role::ZombieA, {0.f, 0.f, 5.f});
    Step();
    const auto attacking = [&] {
        // Looks the active behaviour up again on each call, because the machine swaps it during a
        // run. The cast gives null for any other kind of behaviour.
        return dynamic_cast<game::GunAttackBehaviour*>(gunner.GetCharacterFSM()->activeMoveBehaviour) != nullptr;
    };
    ASSERT_TRUE(Run(gunner, 1.f, attacking));
    // The step lets the destruction take effect. A single action afterwards must then be enough to
    // leave the attack.
    platform::Destroy(zombie.Node());
    Step();
    gunner.DoRoleAction();
    EXPECT_FALSE(attacking());

    // The second victim stands behind the gunner's starting place, on the opposite side from the
    // first, so this run is given 3 seconds instead of 1.
    game::Character& another = Victim(Role::ZombieB, {0.f, 0.f, -5.f});
    ASSERT_TRUE(Run(gunner, 3.f, attacking));
    dynamic_cast<game::RaycastWeapon&>(WeaponOf(gunner)).SetCurrentBulletCount(0);
    gunner.DoRoleAction();
    EXPECT_FALSE(attacking());
    (void)another;
}

TEST_F(AttackBehaviourTest, AGunAttackTimesOutAfterOnePointEightToTwoAndAHalfSeconds) {
    Level(Role::Batsman);
    Floor(40.f);
    Step();
    game::Character& gunner = Fighter(Role::Gunner, {0.f, 0.f, 0.f});
    game::Character& zombie = Victim(Role::ZombieA, {0.f, 0.f, 5.f});
    zombie.GetHealth().MaxHealth = 1e6f;  // outlives the shots
    zombie.GetHealth().SetCurrentHealth(1e6f);
    Step();
    const auto attacking = [&] {
        return dynamic_cast<game::GunAttackBehaviour*>(gunner.GetCharacterFSM()->activeMoveBehaviour) != nullptr;
    };
    ASSERT_TRUE(Run(gunner, 3.f, attacking));
    float lasted = 0.f;
    // The 5 second cap turns an attack that never ends into a failed upper bound instead of an
    // endless loop.
    while (attacking() && lasted < 5.f) {
        gunner.DoRoleAction();
        Step();
        lasted += kFrameSeconds;
    }
    // Time is counted in whole frames, and the attack began somewhere within the last frame of the
    // run, so both bounds allow one frame of slack.
    EXPECT_GE(lasted, 1.8f - kFrameSeconds);
    EXPECT_LE(lasted, 2.5f + kFrameSeconds);
}

TEST_F(AttackBehaviourTest, AGunnerThatSeesOnlyAPropTurnsToItAndShootsItDown) {
    Level(Role::Batsman);
    Floor(40.f);
    Step();
    game::Character& gunner = Fighter(Role::Gunner, {0.f, 0.f, 0.f});
    platform::Ref<platform::GameObject> prop = &Prop({2.f, 0.f, 5.f});
    // The position is copied now because the prop no longer exists when the facing is checked.
    const Vec3 propAt = prop->Position();
    Step();
    game::GunAttackBehaviour* attack = nullptr;
    ASSERT_TRUE(Run(gunner, 1.f, [&] {
        attack = dynamic_cast<game::GunAttackBehaviour*>(gunner.GetCharacterFSM()->activeMoveBehaviour);
        return attack != nullptr;
    }));
    EXPECT_EQ(attack->Target(), prop.Get());
    ASSERT_TRUE(Run(gunner, 2.f, [&] { return !prop; }));
    const Vec3 facing = gunner.Node().Forward();
    const Vec3 toward = propAt - gunner.Node().Position();
    // Height is dropped so that only the turn about the vertical axis counts. A dot product above
    // 0.95 means the gunner faces within about 18 degrees of the prop.
    EXPECT_GT(platform::dot(platform::Normalize(Vec3(facing.x, 0.f, facing.z)),
                            platform::Normalize(Vec3(toward.x, 0.f, toward.z))),
              0.95f);
}

TEST_F(AttackBehaviourTest, ARangedKillerPicksAHumanBesideNotAheadAndTurnsOnWhoeverHitsANextBotNearby) {
    if (!game::EventBroker::Instance()) platform::GameObject::Create("hub").Add<game::EventBroker>();
    Level(Role::Batsman);
    Floor(40.f);
    Step();
    game::Character& ranged = Fighter(Role::RangedZombie, {0.f, 0.f, 0.f});
    game::Character& ahead = Victim(Role::Batsman, {0.f, 0.f, 6.f});
    // The search is expected to be the first transition of the starting behaviour. A cast to a
    // reference throws if another kind stands there, which fails the test at once.
    auto& search = dynamic_cast<game::ZombieRangeAttackTransition&>(
        *ranged.GetCharacterFSM()->activeMoveBehaviour->Transitions().at(0));
    EXPECT_EQ(search.FindTarget(), nullptr);
    // The distance stays at 6 units and only the direction changes, from ahead along z to the side
    // along x, so direction alone explains the different answer.
    ahead.Node().SetPosition({6.f, 0.f, 0.f});
    EXPECT_EQ(search.FindTarget(), &ahead);
    // A change to the same role rebuilds the weapon and keeps the machine: the search reads the weapon held now.
    ranged.SetRole(Role::RangedZombie);
    EXPECT_EQ(search.FindTarget(), &ahead);

    game::Character& bot = Fighter(Role::NextBot, {30.f, 0.f, 30.f});
    game::Character& green = Fighter(Role::Green, {30.f, 0.f, -30.f});
    game::Character& near = Fighter(Role::Gunner, {-5.f, 0.f, -5.f});
    game::Character& far = Fighter(Role::Gunner, {-20.f, 0.f, -20.f});
    const struct {
        game::Character* attacker;
        game::Character* victim;
        // The order matters: nothing here clears the flag between cases, so the one hit that
        // alerts comes last. The first has the wrong victim, and the second an attacker about 28
        // units off, against about 7 for the near one.
        bool alerts;
    } hits[] = {{&near, &green, false}, {&far, &bot, false}, {&near, &bot, true}};
    for (const auto& hit : hits) {
        game::EventBroker::Instance()->EmitCombatEvent(*hit.attacker, *hit.victim);
        EXPECT_EQ(search.isTriggerByEvent, hit.alerts);
        // The alert holds on the very next test, whatever the search's phase.
        if (hit.alerts) {
            EXPECT_TRUE(search.IsConditionFullfilled());
        }
    }
}

}  // namespace
