#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/Health.h"
#include "core/camera/PerspectiveCamera.h"
#include "core/level/EnumUti.h"
#include "platform/scene/GameObject.h"
#include "weapons/CombatWorld.h"

namespace {

using game::Role;
using platform::Vec3;

/// Game seconds that any armed role may take to find its enemy and kill it: a patrol's turns before it looks the
/// right way, and several magazines and reloads of a gun that hits at a fifth of its damage.
constexpr float kFightSeconds = 60.f;

struct Fight {
    Role attacker;
    bool isPlayer;
    Vec3 at;  ///< The victim's place; the attacker stands at the origin facing +z.
};

/// Each armed role, as a computer character and as the player, finds an enemy of the other side in a small scene and
/// kills it, through the weapon's real rays and the attack clip's hit frame. A computer character turns to an enemy
/// beside it; the player is aimed by whoever holds the controls, so its enemy stands ahead.
class RoleFightTest : public test::CombatWorld, public testing::WithParamInterface<Fight> {
protected:
    /// A victim that stands still, with a board up to the killers' aim height and wide enough for the gunners' fan.
    game::Character& Victim(Role role, const Vec3& position) {
        game::Character& victim = Fighter(role, position);
        Block(position, {1.5f, 4.f, 0.3f}).SetParent(&victim.Node());
        return victim;
    }
};

TEST_P(RoleFightTest, FindsAnEnemyAndKillsIt) {
    const Fight& c = GetParam();
    // The level's player role decides how hard guns hit, so each fight is the attacker's own level.
    Level(c.attacker);
    Floor(40.f);
    Step();
    game::Character& attacker = Fighter(c.attacker, {0.f, 0.f, 0.f}, 0.f, c.isPlayer);
    // The player aims from the head, at eye height as on the game's bodies.
    if (c.isPlayer) attacker.GetPerspectiveCamera()->Node().SetLocalPosition({0.f, kEyeHeight, 0.f});
    const Role enemy = game::EnumUti::IsHuman(c.attacker) ? Role::ZombieA : Role::Human;
    game::Character& victim = Victim(enemy, c.at);
    Step();

    bool isHit = false;
    for (float t = 0.f; t < kFightSeconds && victim.IsAlive(); t += kFrameSeconds) {
        if (attacker.IsAlive()) attacker.DoRoleAction();
        Step();
        isHit = isHit || victim.GetHealth().CurrentHealth() < victim.GetHealth().MaxHealth;
    }
    EXPECT_FALSE(victim.IsAlive()) << (isHit ? "hit but not killed" : "never hit");
    EXPECT_TRUE(attacker.IsAlive());
}

/// Every role with a weapon, in role order; a computer character meets its enemy off to one side, the player
/// straight ahead.
std::vector<Fight> Fights() {
    std::vector<Fight> fights;
    for (int value = 0; value < game::kRoleCount; ++value) {
        const Role role = Role(value);
        if (role == Role::Human) continue;
        fights.push_back({role, false, {4.f, 0.f, 3.f}});
        fights.push_back({role, true, {0.f, 0.f, 4.f}});
    }
    return fights;
}

INSTANTIATE_TEST_SUITE_P(Roles, RoleFightTest, testing::ValuesIn(Fights()),
                         [](const testing::TestParamInfo<Fight>& info) {
                             return std::string(game::ToString(info.param.attacker)) +
                                    (info.param.isPlayer ? "AsPlayer" : "AsComputer");
                         });

}  // namespace
