/*
 * Checks which movement behaviours a character is given for its role, and how the active one
 * changes while the machine runs. A level and a floor are set up and stepped before the fighters
 * are made, and a machine is then built on a finished fighter. MoveUntil drives the machine until
 * a condition holds or the time given runs out, and the tests look at the active behaviour and the
 * distance covered.
 */
#include <typeinfo>

#include <gtest/gtest.h>

#include "characters/control/ManualMover.h"
#include "characters/movers/AIAttack.h"
#include "characters/movers/AIChaser.h"
#include "characters/movers/AIMoveToTarget.h"
#include "characters/movers/AIPatroller.h"
#include "characters/movers/AIRangeChaser.h"
#include "characters/movers/MoverFSM.h"
#include "platform/scene/GameObject.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/HazardWorld.h"
#include "weapons/pickers/WeaponPickerDirectSpawner.h"
#include "weapons/pickers/WeaponPickerManager.h"

namespace {

using game::Character;
using game::Role;
using platform::Vec3;

class MoverFSMTest : public test::HazardWorld {
protected:
    /// The kinds of the machine's set, in order.
    static std::vector<const std::type_info*> Kinds(const game::MoverFSM& machine) {
        std::vector<const std::type_info*> kinds;
        // Applied to the object behind the pointer, typeid names its actual class, so a behaviour
        // derived from the expected one does not pass for it.
        for (const auto& behaviour : machine.MoveBehaviours()) kinds.push_back(&typeid(*behaviour));
        return kinds;
    }
};

TEST_F(MoverFSMTest, EachRoleGetsItsSet) {
    Level(Role::Gunner);
    Floor(30.f);
    Step();
    const struct {
        Role role;
        bool isPlayer;
        std::vector<const std::type_info*> kinds;
    } cases[] = {
        {Role::Gunner, true, {&typeid(game::ManualMover)}},
        // A NextBot player in a level of another player role is steered like the killers.
        {Role::NextBot, true, {&typeid(game::AIPatroller), &typeid(game::AIChaser)}},
        {Role::NextBot, false, {&typeid(game::AIPatroller), &typeid(game::AIChaser)}},
        {Role::RangedZombie, false, {&typeid(game::AIPatroller), &typeid(game::AIRangeChaser)}},
        {Role::Gunner, false, {&typeid(game::AIPatroller), &typeid(game::AIAttack)}},
        {Role::Human, false, {&typeid(game::AIPatroller), &typeid(game::AIAttack)}},
    };
    for (const auto& c : cases) {
        Character& body = Fighter(c.role, {}, 0.f, c.isPlayer);
        const game::MoverFSM machine(body);
        EXPECT_EQ(Kinds(machine), c.kinds) << game::ToString(c.role) << (c.isPlayer ? " as the player" : "");
        // A new machine starts with the first behaviour of its set, which makes the order of the
        // kinds part of the rule.
        EXPECT_EQ(machine.ActiveMoveBehaviour(), machine.MoveBehaviours().front().get());
        // The body goes before the next case, so that two fighters do not stand at the same spot.
        platform::Destroy(body.Node());
        Step();
    }
}

// A NextBot patrols until it hears a human behind it, and then runs after it on the chase's own start rule.
TEST_F(MoverFSMTest, TheKillersSetChasesAHumanHeardBehindIt) {
    // The parameter is added before the fighters are made, since the check below reads it back
    // through the killer's animator.
    controller->AddParameter("Run", platform::ParameterType::Bool);
    Level(Role::Gunner);
    Floor(40.f);
    Step();
    Character& human = Fighter(Role::Human, {0.f, 0.f, -6.f}, 0.f, true);
    // The killer faces +z while the human stands at z = -6, out of its sight, so hearing has to
    // start the chase.
    Character& killer = Fighter(Role::NextBot, {0.f, 0.f, 0.f});
    Step();
    game::MoverFSM machine(killer);
    const float start = platform::Distance(killer.Node().Position(), human.Node().Position());
    EXPECT_TRUE(MoveUntil(machine, 1.f, [&] { return dynamic_cast<game::AIChaser*>(machine.ActiveMoveBehaviour()); }));
    // The chaser shows its run itself, as the behaviour machine's chase does; the patrol's report is not needed.
    killer.AliveAnimator()->SetBool("Run", false);
    // The flag was just cleared, so finding it set after this single move means that the active
    // chase set it.
    machine.Move();
    EXPECT_TRUE(killer.AliveAnimator()->GetBool("Run"));
    // The condition is false throughout, so this runs the machine for the full second.
    MoveUntil(machine, 1.f, [] { return false; });
    EXPECT_LT(platform::Distance(killer.Node().Position(), human.Node().Position()), start);
}

// An unarmed character goes for a weapon pickup that lies within 10 units, and never comes back to patrol.
TEST_F(MoverFSMTest, AnUnarmedCharacterHeadsForAWeaponPickupNearBy) {
    test::CastLevel& level = Level(Role::Gunner);
    Floor(40.f);
    Step();
    platform::GameObject& pickers = platform::GameObject::Create("pickers");
    // The node stays inactive until the roles and the spawner are filled in, so the manager does
    // not start half set up.
    pickers.SetActive(false);
    auto& manager = pickers.Add<game::WeaponPickerManager>();
    manager.roles = {game::CharacterProperty(Role::Gunner, 1)};
    platform::GameObject& spot = platform::GameObject::Create("spot");
    // The spot is about 7.2 units from the walker at the origin (the root of 36 + 16), inside the
    // 10 that count as near.
    spot.SetPosition({6.f, 0.f, 4.f});
    manager.weaponPickerSpawners.emplace_back(&spot.Add<game::WeaponPickerDirectSpawner>());
    pickers.SetActive(true);
    level.weaponPickerManager = &manager;
    manager.Spawn();
    Step();
    ASSERT_EQ(manager.WeaponPickers().size(), 1u);

    Character& walker = Fighter(Role::Human, {0.f, 0.f, 0.f});
    // Being unarmed is what the test depends on, so it stops here if the role ever comes with a
    // weapon.
    ASSERT_EQ(walker.GetCharacterWeaponManager()->GetWeapon(), nullptr);
    Step();
    game::MoverFSM machine(walker);
    EXPECT_TRUE(
        MoveUntil(machine, 2.f, [&] { return dynamic_cast<game::AIMoveToTarget*>(machine.ActiveMoveBehaviour()); }));
    const Vec3 pickup = manager.WeaponPickers().front()->Node().Position();
    EXPECT_TRUE(MoveUntil(machine, 4.f, [&] { return platform::Distance(walker.Node().Position(), pickup) < 1.5f; }));
    // Arriving does not end the walk: the same behaviour is still active next to the pickup.
    EXPECT_TRUE(dynamic_cast<game::AIMoveToTarget*>(machine.ActiveMoveBehaviour()));
}

}  // namespace
