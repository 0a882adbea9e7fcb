#include <algorithm>

#include <gtest/gtest.h>

#include "characters/Health.h"
#include "core/data/Stats.h"
#include "platform/scene/GameObject.h"
#include "weapons/BulletCollisionHandler.h"
#include "weapons/CombatWorld.h"
#include "weapons/ConeFOVWeapon.h"
#include "weapons/RaycastWeapon.h"
#include "weapons/ZombieRangeWeapon.h"

namespace {

using game::Role;
using game::Stats;

/// How a weapon's hit reaches its victim.
enum class Hit { Blow, Shot, Projectile, Blast };

struct Band {
    const char* what;
    Hit hit;
    Role attacker;
    bool isAttackerPlayer;
    Role victim;
    int displayLevel;  ///< 0 keeps the fixture's.
    Stats::Type upgrade;
    int levels;
    float least;  ///< The band of one hit's damage, in hit points.
    float most;
};

class HitDamageTest : public test::CombatWorld, public testing::WithParamInterface<Band> {
protected:
    static constexpr int kHits = 300;
    static constexpr float kFull = 100.f;
};

// With the data's default damages (blows 27, guns and projectiles 10) and the player's upgrades (0.06 damage and 0.03
// armour a level): each kind draws its own factor and takes the upgrade at its own place, and the player's share
// of a blow or a blast comes before armour, which a blast ignores.
TEST_P(HitDamageTest, EachKindDrawsItsDamageAndTakesTheUpgradesAtItsOwnPlace) {
    const Band& c = GetParam();
    Level(c.isAttackerPlayer ? c.attacker : c.victim);
    if (c.displayLevel > 0) root->GetDataLevel().displayLevel = c.displayLevel;
    game::Character& attacker = Fighter(c.attacker, {0.f, 0.f, 0.f}, 0.f, c.isAttackerPlayer);
    game::Character& victim = Fighter(c.victim, {0.f, 0.f, 4.f}, 180.f, !c.isAttackerPlayer);
    Upgrade(c.upgrade, c.levels);
    Step();

    float least = kFull;
    float most = 0.f;
    for (int hit = 0; hit < kHits; ++hit) {
        victim.GetHealth().SetCurrentHealth(kFull);
        float dealt = 0.f;
        switch (c.hit) {
            case Hit::Blow: dynamic_cast<game::ConeFOVWeapon&>(WeaponOf(attacker)).Execute(victim); break;
            case Hit::Shot: {
                auto& gun = dynamic_cast<game::RaycastWeapon&>(WeaponOf(attacker));
                gun.Draw();
                ASSERT_EQ(gun.Scan().Characters().size(), 1u);
                gun.OnAttackFrame();
                break;
            }
            case Hit::Projectile: {
                // What the projectile carries to its blast.
                const size_t before = level->Node().ChildCount();
                dynamic_cast<game::ZombieRangeWeapon&>(WeaponOf(attacker)).OnAttackFrame();
                ASSERT_EQ(level->Node().ChildCount(), before + 1);
                platform::GameObject& shot = level->Node().Child(before);
                dealt = shot.Require<game::BulletCollisionHandler>().Damage;
                platform::Destroy(shot);
                break;
            }
            case Hit::Blast: {
                auto& shot = BlastShot().Instantiate({0.f, 1.f, 6.f}).Require<game::BulletCollisionHandler>();
                shot.emitter = &attacker.Node();
                shot.Damage = 10.f;
                shot.Explode();
                break;
            }
        }
        if (c.hit != Hit::Projectile) dealt = kFull - victim.GetHealth().CurrentHealth();
        least = std::min(least, dealt);
        most = std::max(most, dealt);
        Step();
    }
    constexpr float kSlack = 1e-3f;
    EXPECT_GE(least, c.least - kSlack);
    EXPECT_LE(most, c.most + kSlack);
    // The draws spread over the band: within a tenth of its width of either end.
    const float tenth = std::max((c.most - c.least) / 10.f, kSlack);
    EXPECT_LT(least, c.least + tenth);
    EXPECT_GT(most, c.most - tenth);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HitDamageTest,
                         testing::Values(
                             // 0.8 to 1.2 times 27, plus 3 after the draw.
                             Band{"SwordOfThePlayer", Hit::Blow, Role::Swordsman, true, Role::ZombieA, 0,
                                  Stats::Type::Damage, 50, 24.6f, 35.4f},
                             // 0.3 of 0.8 to 1.2 times 27, less 3.
                             Band{"BatOnAKillerPlayer", Hit::Blow, Role::Batsman, false, Role::ZombieA, 0,
                                  Stats::Type::Armor, 100, 3.48f, 6.72f},
                             // 0.5 to 1.5 times 10, unscaled for a gunner player, plus 3 after the draw.
                             Band{"GunOfAGunnerPlayer", Hit::Shot, Role::Gunner, true, Role::ZombieA, 0,
                                  Stats::Type::Damage, 50, 8.f, 18.f},
                             // At display level 21 a killer player meets guns at their data damage; armour takes 3 off,
                             // the player's share is whole.
                             Band{"GunOnAKillerPlayer", Hit::Shot, Role::Gunner, false, Role::ZombieA, 21,
                                  Stats::Type::Armor, 100, 2.f, 12.f},
                             // 0.8 to 1.2 times 10 plus 3: the upgrade joins before the draw.
                             Band{"ProjectileOfAPlayer", Hit::Projectile, Role::RangedZombie, true, Role::Batsman, 0,
                                  Stats::Type::Damage, 50, 10.4f, 15.6f},
                             // Half a blast's damage on the player, whatever the armour.
                             Band{"BlastOnAnArmouredPlayer", Hit::Blast, Role::RangedZombie, false, Role::Gunner, 0,
                                  Stats::Type::Armor, 100, 5.f, 5.f}),
                         [](const testing::TestParamInfo<Band>& info) { return std::string(info.param.what); });

}  // namespace
