/*
 * Tests a gun that hits by ray, from its magazine, reload and crosshair to its aim and the shots
 * it sends out. The magazine tests go through OnUpdate, which starts an attack by itself; the
 * others call Draw, which looks for targets and sets the hit point, and then OnAttackFrame, which
 * fires at what Draw found. A character loses health at once, while a prop breaks only when the
 * shot arrives. Flown shots return to SimplePool, whose count shows whether one is still in the
 * air.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "characters/Health.h"
#include "characters/control/PlayerController.h"
#include "core/input/TouchButton.h"
#include "core/shared/SimplePool.h"
#include "platform/scene/GameObject.h"
#include "weapons/BowWeaponUser.h"
#include "weapons/CombatWorld.h"
#include "weapons/RaycastWeapon.h"
#include "weapons/data/GunData.h"

namespace {

using game::Role;
using platform::Vec3;

class RaycastWeaponTest : public test::CombatWorld {
protected:
    // Casting to a reference throws when the body holds another kind of weapon, so a wrong setup
    // fails the test at once. The weapon is looked up on each call, which matters after a role
    // change.
    game::RaycastWeapon& Gun(const game::Character& body) { return dynamic_cast<game::RaycastWeapon&>(WeaponOf(body)); }
    // The template that the pool counts by: the arrow of the weapon model in the body's hands,
    // which must be a BowWeaponUser.
    const platform::Template& Shot(const game::Character& body) {
        return dynamic_cast<game::BowWeaponUser*>(body.GetSkinChanger()->Weapon())->arrow;
    }
    /// Long enough for any projectile to arrive.
    void Fly() { Step(3); }
    /// The in-level panel with its crosshair and reload button, shown.
    game::PlayerController& Panel() {
        platform::GameObject& node = platform::GameObject::Create("panel");
        auto& panel = node.Add<game::PlayerController>();
        panel.crosshair = &node.CreateChild("crosshair");
        panel.ReloadButton = &node.CreateChild("reload").Add<game::TouchButton>();
        // The crosshair and button are assigned before this step, the panel's first. SetActive has
        // to follow it, or the panel's own hiding would come later and win.
        Step();
        node.SetActive(true);  // the panel hides until the match shows it
        return panel;
    }
};

TEST_F(RaycastWeaponTest, ShotsSpendTheMagazineAndItRefillsOneSecondAfterTheLastShot) {
    auto& data = dynamic_cast<game::GunData&>(*root->roleDatas[size_t(Role::Gunner)]);
    // Changed before the fighter is made, so that his gun starts out with this magazine.
    data.magazine = 3;
    Level(Role::Gunner);
    game::Character& gunner = Fighter(Role::Gunner, {0.f, 0.f, 0.f});
    Fighter(Role::ZombieA, {0.f, 0.f, 6.f});
    Step();
    game::RaycastWeapon& gun = Gun(gunner);
    ASSERT_EQ(gun.CurrentBulletCount(), 3);
    for (int left : {2, 1, 0}) {
        gun.OnUpdate();
        EXPECT_TRUE(gunner.IsAttacking());
        EXPECT_EQ(gun.CurrentBulletCount(), left);
        // Also counts towards the refill: after the last round 0.6 s of its second have already
        // passed.
        StepSeconds(0.6f);  // past the cool-down
    }
    // Dry: no attack starts while the refill runs.
    gun.OnUpdate();
    EXPECT_FALSE(gunner.IsAttacking());
    EXPECT_EQ(gun.CurrentBulletCount(), 0);
    // Now 1.1 s after the last shot but only 0.5 s after the dry attempt, so the refill is timed
    // from the shot and the attempt does not restart it.
    StepSeconds(0.5f);
    EXPECT_EQ(gun.CurrentBulletCount(), 3);
    // Any role change installs a full magazine.
    gun.Fire();
    Arm(gunner, Role::Gunner);
    // Looked up again, since the role change replaces the weapon that the earlier reference stands
    // for.
    EXPECT_EQ(Gun(gunner).CurrentBulletCount(), 3);
}

TEST_F(RaycastWeaponTest, ThePlayersShotsKickTheCrosshairButTheLastPressesReloadInstead) {
    auto& data = dynamic_cast<game::GunData&>(*root->roleDatas[size_t(Role::Gunner)]);
    data.magazine = 2;
    data.accuracy = 0.5f;  // a kick of about 2
    game::PlayerController& panel = Panel();
    int presses = 0;
    panel.ReloadButton->onClick = [&presses] { ++presses; };
    Level(Role::Gunner);
    game::Character& player = Fighter(Role::Gunner, {0.f, 0.f, 0.f}, 0.f, true);
    game::Character& zombie = Fighter(Role::ZombieA, {0.f, 0.f, 6.f});
    zombie.GetHealth().MaxHealth = 1e6f;  // outlives the shots
    zombie.GetHealth().SetCurrentHealth(1e6f);
    StepSeconds(1.f);
    game::RaycastWeapon& gun = Gun(player);
    // A kick is brief, so the scale is sampled over 15 frames and the smallest value kept. It
    // starts from 1, the scale at rest, so a result of exactly 1 means the crosshair never shrank.
    const auto leastCrosshair = [&] {
        float least = 1.f;
        for (int frame = 0; frame < 15; ++frame) {
            Step();
            least = std::min(least, panel.crosshair->LocalScale().x);
        }
        return least;
    };
    gun.OnUpdate();
    ASSERT_EQ(gun.CurrentBulletCount(), 1);
    EXPECT_LT(leastCrosshair(), 0.8f);
    EXPECT_EQ(presses, 0);
    StepSeconds(0.6f);  // past the cool-down
    gun.OnUpdate();
    ASSERT_EQ(gun.CurrentBulletCount(), 0);
    // The press comes within the same OnUpdate that spends the last bullet, without waiting for a
    // step.
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(leastCrosshair(), 1.f) << "the shot that empties the magazine has no kick";
    StepSeconds(1.f);
    EXPECT_EQ(gun.CurrentBulletCount(), 2);
}

TEST_F(RaycastWeaponTest, AReloadPressRefillsOnlyThePlayersGunASecondLater) {
    auto& data = dynamic_cast<game::GunData&>(*root->roleDatas[size_t(Role::Gunner)]);
    data.magazine = 5;
    game::TouchButton& reload = *Panel().ReloadButton;
    Level(Role::Gunner);
    game::Character& player = Fighter(Role::Gunner, {0.f, 0.f, 0.f}, 0.f, true);
    game::Character& computer = Fighter(Role::Gunner, {10.f, 0.f, 0.f}, 180.f);
    Step();
    // Both guns start at 3 of 5, so a refill of either one would show.
    for (const game::Character* body : {&player, &computer}) Gun(*body).SetCurrentBulletCount(3);
    // The button stays down while both guns update, so each has the same chance to notice it; only
    // the player's gun may react.
    reload.OnPointerDown(0);
    Gun(player).OnUpdate();
    Gun(computer).OnUpdate();
    reload.OnPointerUp(0);
    // The checks at 0.9 s and 1.1 s enclose the one-second reload.
    StepSeconds(0.9f);
    EXPECT_EQ(Gun(player).CurrentBulletCount(), 3);
    StepSeconds(0.2f);
    EXPECT_EQ(Gun(player).CurrentBulletCount(), 5);
    EXPECT_EQ(Gun(computer).CurrentBulletCount(), 3);
}

TEST_F(RaycastWeaponTest, TheAimRayTakesOnlyTheOtherSideAndTheLookAroundFanSeesToTheSide) {
    Level(Role::Gunner);
    game::Character& gunner = Fighter(Role::Gunner, {0.f, 0.f, 0.f});
    Fighter(Role::Batsman, {0.f, 0.f, 4.f});  // an ally in the line blocks the view
    game::Character& zombie = Fighter(Role::ZombieA, {0.f, 0.f, 8.f});
    // Ten units away at 24 degrees, about (4.07, 0, 9.14): exactly on one of the fan's angles and
    // clear of the ally.
    game::Character& side =
        Fighter(Role::ZombieB, {10.f * std::sin(glm::radians(24.f)), 0.f, 10.f * std::cos(glm::radians(24.f))});
    Step();
    game::RaycastWeapon& gun = Gun(gunner);
    gun.Draw();
    EXPECT_FALSE(gun.HasTargetInRange());
    EXPECT_LT(gun.HitPoint().z, 4.f);  // met the ally's body

    gun.CheckFOV();
    // The fan's middle ray still ends at the ally, so the zombie behind him stays out of the list.
    ASSERT_EQ(gun.Scan().Characters().size(), 1u);
    EXPECT_EQ(gun.Scan().Characters()[0].Get(), &side);
    (void)zombie;
    EXPECT_EQ(game::RaycastWeapon::kLookAroundAngles,
              (std::array<float, 7>{-36.f, -24.f, -12.f, 0.f, 12.f, 24.f, 36.f}));
}

TEST_F(RaycastWeaponTest, AShotDealsHalfToOneAndAHalfTimesTheDamageAndAKillIsNeverTargetedAgain) {
    Level(Role::Gunner);  // a gunner player: the data damage, unscaled
    game::Character& gunner = Fighter(Role::Gunner, {0.f, 0.f, 0.f});
    game::Character& zombie = Fighter(Role::ZombieA, {0.f, 0.f, 6.f});
    Step();
    game::RaycastWeapon& gun = Gun(gunner);
    // The extremes start at the opposite ends, so the first shot sets both of them.
    float least = 100.f;
    float most = 0.f;
    for (int shot = 0; shot < 200; ++shot) {
        // Health is restored before each shot, so every difference measures one shot alone and the
        // zombie outlives all 200.
        zombie.GetHealth().SetCurrentHealth(100.f);
        gun.Draw();
        gun.OnAttackFrame();
        const float dealt = 100.f - zombie.GetHealth().CurrentHealth();
        least = std::min(least, dealt);
        most = std::max(most, dealt);
    }
    EXPECT_GE(least, 5.f - 1e-3f);
    EXPECT_LE(most, 15.f + 1e-3f);
    // The bounds above hold even for a constant damage; these two require the draws to come near
    // both ends of 5 to 15.
    EXPECT_LT(least, 6.f);
    EXPECT_GT(most, 14.f);
    Fly();

    // Even the weakest shot, 5, kills from here.
    zombie.GetHealth().SetCurrentHealth(1.f);
    gun.Draw();
    gun.OnAttackFrame();
    Fly();
    EXPECT_FALSE(zombie.IsAlive());
    EXPECT_TRUE(gun.Scan().IsTargeted(zombie));
    // Brought back to life, the zombie would be a valid target again, so only the gun's record of
    // whom it has targeted can keep it out.
    zombie.SetIsAlive(true);
    zombie.SetCanDie(true);
    gun.Draw();
    EXPECT_FALSE(gun.HasTargetInRange());
}

TEST_F(RaycastWeaponTest, AShotAtAVictimOrPropGoneBeforeItArrivesStillReturnsToThePool) {
    Level(Role::Gunner);
    game::Character& gunner = Fighter(Role::Gunner, {0.f, 0.f, 0.f});
    game::Character& zombie = Fighter(Role::ZombieA, {0.f, 0.f, 30.f});
    Step();
    game::RaycastWeapon& gun = Gun(gunner);
    gun.Draw();
    gun.OnAttackFrame();
    // The victim goes while the shot is under way; the shot must still end and be pooled.
    platform::Destroy(zombie.Node());
    Fly();
    EXPECT_EQ(game::SimplePool::GetStackCount(Shot(gunner)), 1u);

    platform::GameObject& prop = Prop({0.f, 0.f, 30.f});
    Step();
    gun.Draw();
    ASSERT_EQ(gun.Scan().BreakableObjects().size(), 1u);
    gun.OnAttackFrame();
    platform::Destroy(prop);
    StepSeconds(0.3f);  // 200 units a second
    // The second shot reuses the pooled object, so the count is back at 1 rather than 2.
    EXPECT_EQ(game::SimplePool::GetStackCount(Shot(gunner)), 1u);
}

TEST_F(RaycastWeaponTest, AShotAtAPropBreaksItOnArrivalEvenAfterItsGunIsRebuiltAndAMissFliesToFullRangeAndShrinks) {
    Level(Role::Gunner);
    game::Character& gunner = Fighter(Role::Gunner, {0.f, 0.f, 0.f});
    platform::Ref<platform::GameObject> prop = &Prop({0.f, 0.f, 10.f});
    Step();
    game::RaycastWeapon& gun = Gun(gunner);
    gun.Draw();
    gun.OnAttackFrame();
    // The prop is 10 units off, 0.05 s of flight, so it still stands after a single step.
    Step();
    EXPECT_TRUE(prop);
    StepSeconds(0.1f);
    EXPECT_FALSE(prop);

    gun.Draw();
    EXPECT_FALSE(gun.HasTargetInRange());
    // An infinite hit point marks a ray that met nothing.
    EXPECT_TRUE(std::isinf(gun.HitPoint().x));
    ASSERT_EQ(game::SimplePool::GetStackCount(Shot(gunner)), 1u);
    gun.OnAttackFrame();
    EXPECT_EQ(game::SimplePool::GetStackCount(Shot(gunner)), 0u);  // the miss flies
    // Time for 70 units of flight, enough for the full range and the shrinking before the shot is
    // pooled.
    StepSeconds(0.35f);
    EXPECT_EQ(game::SimplePool::GetStackCount(Shot(gunner)), 1u);

    // A shot in flight when its gun is rebuilt, as by a role change, still breaks the prop.
    prop = &Prop({0.f, 0.f, 30.f});
    Step();
    gun.Draw();
    ASSERT_EQ(gun.Scan().BreakableObjects().size(), 1u);
    gun.OnAttackFrame();
    // The reference to the gun must not be used from here on; the shot has to finish without the
    // weapon that fired it.
    gunner.SetRole(Role::Gunner);
    StepSeconds(0.3f);  // 200 units a second
    EXPECT_FALSE(prop);
}

}  // namespace
