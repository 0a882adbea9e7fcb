/*
 * Fires projectiles in a small physics scene and judges them by the victims' health and by the
 * number of children under the level's node. The two blast tests place a projectile through the
 * fixture and call Explode themselves; the flight and throw tests start from the weapon's
 * OnAttackFrame and let the stepped world carry the shot. Level comes first in each test, then the
 * fighters, and a step runs before anything is fired.
 */
#include <gtest/gtest.h>

#include "characters/Health.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "weapons/BulletCollisionHandler.h"
#include "weapons/CombatWorld.h"
#include "weapons/ThrowWeapon.h"
#include "weapons/ZombieRangeWeapon.h"

namespace {

using game::Role;
using platform::Vec3;

class ProjectileWeaponTest : public test::CombatWorld {
protected:
    /// A projectile of the test template at `position`, fired by `emitter` with `damage`.
    game::BulletCollisionHandler& Projectile(const Vec3& position, game::Character& emitter, float damage) {
        // Emitter and damage are filled in right after Instantiate, before the world steps again,
        // so the shot has both by the time it can strike.
        game::BulletCollisionHandler& shot = BlastShot().Instantiate(position).Require<game::BulletCollisionHandler>();
        shot.emitter = &emitter.Node();
        shot.Damage = damage;
        return shot;
    }
    /// Another collider of the body on its layer.
    static void Limb(game::Character& body, const Vec3& local) {
        // The limb hangs under the body's node, so a blast that finds its collider charges the
        // same character once more.
        platform::GameObject& limb = body.Node().CreateChild("limb", local);
        limb.SetLayer(game::layers::kPlayer);
        limb.Add<platform::SphereCollider>(0.2f);
    }
};

TEST_F(ProjectileWeaponTest, ABlastStrikesOncePerColliderStopsAtWallsAndHalvesOnThePlayer) {
    Level(Role::RangedZombie);
    game::Character& zombie = Fighter(Role::RangedZombie, {0.f, 0.f, -20.f});
    game::Character& human = Fighter(Role::Batsman, {2.f, 0.f, 0.f});
    Limb(human, {0.f, 1.f, 0.2f});
    Limb(human, {0.f, 1.5f, 0.2f});  // three of his colliders in the blast
    game::Character& player = Fighter(Role::Gunner, {-2.f, 0.f, 0.f}, 0.f, true);
    Block({0.f, 0.f, 2.f}, {4.f, 3.f, 0.2f});  // a wall
    Step();
    // Held through a Ref, which turns false once the object is gone, so the last check can ask
    // about the destroyed projectile without touching it.
    platform::Ref<platform::GameObject> shot = &Projectile({0.f, 1.f, 0.f}, zombie, 10.f).Node();
    shot->Require<game::BulletCollisionHandler>().Explode();
    // His own collider and the two limbs take 10 each: 100 - 30 = 70.
    EXPECT_FLOAT_EQ(human.GetHealth().CurrentHealth(), 100.f - 3 * 10.f);
    // The player has a single collider in reach and takes half of 10, which leaves 95.
    EXPECT_FLOAT_EQ(player.GetHealth().CurrentHealth(), 100.f - 5.f);
    Step();
    EXPECT_FALSE(shot);
}

TEST_F(ProjectileWeaponTest, ABlastLooksAtEightCollidersAtMost) {
    Level(Role::RangedZombie);
    game::Character& zombie = Fighter(Role::RangedZombie, {0.f, 0.f, -20.f});
    game::Character& human = Fighter(Role::Batsman, {1.f, 0.f, 0.f});
    // Nine limbs and the body's own collider make ten, more than the eight a blast looks at.
    for (int limb = 0; limb < 9; ++limb) Limb(human, {0.f, 0.2f * float(limb), 0.f});
    Step();
    // With a damage of 1, the health lost equals the number of colliders struck.
    Projectile({0.f, 1.f, 0.f}, zombie, 1.f).Explode();
    // Eight colliders, the body's own controller among them; the projectile's trigger is one more.
    EXPECT_GE(human.GetHealth().CurrentHealth(), 100.f - 8.f);
    // The projectile's own trigger may fill one of the eight places, so seven or eight strikes
    // both pass: health ends between 92 and 93.
    EXPECT_LE(human.GetHealth().CurrentHealth(), 100.f - 7.f);
}

TEST_F(ProjectileWeaponTest, AStraightShotFliesIntoAHumanAndBlasts) {
    Level(Role::RangedZombie);
    game::Character& zombie = Fighter(Role::RangedZombie, {0.f, 0.f, 0.f});
    game::Character& human = Fighter(Role::Batsman, {0.f, 0.f, 10.f});
    Step();
    auto& weapon = dynamic_cast<game::ZombieRangeWeapon&>(WeaponOf(zombie));
    const size_t before = level->Node().ChildCount();
    weapon.OnAttackFrame();
    ASSERT_EQ(level->Node().ChildCount(), before + 1);  // the projectile belongs to the level
    // 0.3 s covers 21 units, well past the human at 10.
    StepSeconds(0.3f);                                  // 70 units a second
    const float damage = 100.f - human.GetHealth().CurrentHealth();
    EXPECT_GE(damage, 0.8f * 10.f - 1e-3f);  // data damage 10, drawn from 0.8 to 1.2 times
    EXPECT_LE(damage, 1.2f * 10.f + 1e-3f);
}

TEST_F(ProjectileWeaponTest, AShotThatMeetsNothingStaysAtFullRangeUntilTheLevelGoes) {
    Level(Role::RangedZombie);
    game::Character& zombie = Fighter(Role::RangedZombie, {0.f, 0.f, 0.f});
    Step();
    const size_t before = level->Node().ChildCount();
    dynamic_cast<game::ZombieRangeWeapon&>(WeaponOf(zombie)).OnAttackFrame();
    ASSERT_EQ(level->Node().ChildCount(), before + 1);
    // The child count taken before the shot is also the index of the child added by it.
    platform::Ref<platform::GameObject> shot = &level->Node().Child(before);
    // The range is used up after 50 / 70, about 0.71 s; the rest of the second shows that the shot
    // stays where it stopped.
    StepSeconds(1.f);  // range 50 at 70 units a second
    ASSERT_TRUE(shot);
    EXPECT_NEAR(shot->Position().z, 50.f, 0.01f);
    // The shot is a child of the level's node, so it goes along with it.
    platform::Destroy(level->Node());
    Step();
    EXPECT_FALSE(shot);
}

TEST_F(ProjectileWeaponTest, AThrowerThatSawOnlyAPropAttacksButThrowsNothing) {
    Level(Role::Thrower);
    game::Character& thrower = Fighter(Role::Thrower, {0.f, 0.f, 0.f});
    Prop({0.f, 0.f, 6.f});
    Step();
    // The thrower aims from a world height of 3: make the prop tall enough.
    Block({0.f, 0.f, 6.f}, {1.f, 4.f, 1.f}).tag = game::tags::kBreakable;
    Step();
    auto& weapon = dynamic_cast<game::ThrowWeapon&>(WeaponOf(thrower));
    weapon.Draw();
    // Without a target in sight, the unchanged child count below would prove nothing.
    ASSERT_TRUE(weapon.HasTargetInRange());
    const size_t before = level->Node().ChildCount();
    weapon.OnAttackFrame();
    EXPECT_EQ(level->Node().ChildCount(), before);
}

TEST_F(ProjectileWeaponTest, AThrowArcsOntoTheHumanAndBlasts) {
    Level(Role::Thrower);
    game::Character& thrower = Fighter(Role::Thrower, {0.f, 0.f, 0.f});
    game::Character& human = Fighter(Role::Batsman, {0.f, 0.f, 8.f});
    // As a child of the human's node, the board counts as him when the aim ray meets it.
    Block({0.f, 0.f, 8.f}, {0.2f, 4.f, 0.2f}).SetParent(&human.Node());  // reaches the thrower's aim height
    Step();
    auto& weapon = dynamic_cast<game::ThrowWeapon&>(WeaponOf(thrower));
    weapon.Draw();
    // Draw fills the scan, and a throw needs a character in it: a prop alone gives none.
    ASSERT_EQ(weapon.Scan().Characters().size(), 1u);
    weapon.OnAttackFrame();
    StepSeconds(1.f);
    EXPECT_LT(human.GetHealth().CurrentHealth(), 100.f);
}

TEST_F(ProjectileWeaponTest, RoleDataOfAnotherKindFailsWithTheRolesName) {
    Level(Role::Thrower);
    game::Character& body = Fighter(Role::Batsman, {});
    try {
        // The constructor itself must throw; a try block is used because the message, not just the
        // exception's type, is compared.
        game::ThrowWeapon weapon(body);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Batsman should have a ZombieRangeData. Wrong data is applied?");
    }
}

}  // namespace
