#include <gtest/gtest.h>

#include "characters/Health.h"
#include "characters/behaviour/AttackBehaviour.h"
#include "characters/behaviour/CharacterFSM.h"
#include "characters/behaviour/GunAttackBehaviour.h"
#include "platform/scene/GameObject.h"
#include "weapons/CombatWorld.h"

namespace {

using game::Role;
using platform::Vec3;

class AttackBehaviourTest : public test::CombatWorld {
protected:
    /// A victim that stands still, with a board up to the killers' aim height and wide enough for the gunners' fan.
    game::Character& Victim(Role role, const Vec3& position) {
        game::Character& victim = Fighter(role, position);
        Block(position, {1.5f, 4.f, 0.3f}).SetParent(&victim.Node());
        return victim;
    }
    /// Runs the attacker's behaviour each frame until `done` holds or `seconds` pass; answers whether it held.
    template <class Done>
    bool Run(game::Character& attacker, float seconds, Done done) {
        for (float t = 0.f; t < seconds; t += kFrameSeconds) {
            if (attacker.IsAlive()) attacker.DoRoleAction();
            Step();
            if (done()) return true;
        }
        return false;
    }
};

struct Fight {
    Role attacker;
    Role victim;
    Vec3 at;  ///< The victim's place; the attacker stands at the origin facing +z.
};

class RoleFightTest : public AttackBehaviourTest, public testing::WithParamInterface<Fight> {};

// Each role finds an enemy in a small scene, turns to it and hits it through real rays and the attack clip's hit frame.
TEST_P(RoleFightTest, FindsAndHitsAnEnemy) {
    const Fight& c = GetParam();
    Level(Role::Batsman);
    Floor(40.f);
    Step();
    game::Character& attacker = Fighter(c.attacker, {0.f, 0.f, 0.f});
    game::Character& victim = Victim(c.victim, c.at);
    Step();
    EXPECT_TRUE(Run(attacker, 8.f, [&] { return victim.GetHealth().CurrentHealth() < 100.f || !victim.IsAlive(); }));
}

INSTANTIATE_TEST_SUITE_P(Roles, RoleFightTest,
                         testing::Values(Fight{Role::Gunner, Role::ZombieA, {0.f, 0.f, 6.f}},
                                         Fight{Role::GunnerC, Role::Monster, {1.f, 0.f, 5.f}},
                                         Fight{Role::RangedZombie, Role::Batsman, {6.f, 0.f, 0.f}},
                                         Fight{Role::ZombieA, Role::Human, {3.f, 0.f, 0.f}},
                                         Fight{Role::NextBot, Role::Gunner, {-3.f, 0.f, -1.f}},
                                         Fight{Role::Batsman, Role::ZombieB, {3.f, 0.f, 0.f}},
                                         Fight{Role::Swordsman, Role::Green, {3.f, 0.f, 0.f}}),
                         [](const testing::TestParamInfo<Fight>& info) {
                             return std::string(game::ToString(info.param.attacker)) + "On" +
                                    std::string(game::ToString(info.param.victim));
                         });

}  // namespace
