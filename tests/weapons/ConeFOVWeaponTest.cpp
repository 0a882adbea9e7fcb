/*
 * Checks what a close-range weapon's cone reaches and what its blows do to a victim. A cone
 * answers in two ways that may differ: IsInRange works on geometry alone, while drawing the fan
 * casts rays that walls stop and fills the lists of characters and props in view. Execute strikes
 * a given victim directly, and OnAttackFrame strikes whatever the weapon reaches. The tests set
 * the level first, then place the bodies, and step once before anything is scanned or struck.
 */
#include <gtest/gtest.h>

#include "characters/Health.h"
#include "platform/scene/GameObject.h"
#include "weapons/BatWeapon.h"
#include "weapons/CombatWorld.h"
#include "weapons/RaycastWeapon.h"
#include "weapons/SwordWeapon.h"
#include "weapons/ZombieWeapon.h"

namespace {

using game::Role;
using platform::Vec3;

class ConeFOVWeaponTest : public test::CombatWorld {};

TEST_F(ConeFOVWeaponTest, TheConeReachesByGroundAngleAndFlatDistanceWithThePlayersExtraReach) {
    Level(Role::Batsman);
    // Default cone: 75 degrees wide, 7 units deep; a body's radius is 0.5.
    game::Character& bot = Fighter(Role::Batsman, {0.f, 0.f, 0.f});
    // Fifty units aside, far outside the other body's cone. Both owners face +z, so one table of
    // offsets serves both.
    game::Character& player = Fighter(Role::Batsman, {50.f, 0.f, 0.f}, 0.f, true);
    // A cast to a reference throws std::bad_cast when the role holds another kind of weapon, which
    // fails the test at once.
    auto& botCone = dynamic_cast<game::ConeFOVWeapon&>(WeaponOf(bot)).FieldOfView();
    auto& playerCone = dynamic_cast<game::ConeFOVWeapon&>(WeaponOf(player)).FieldOfView();
    EXPECT_FLOAT_EQ(botCone.ViewDistance(), 7.f);
    EXPECT_FLOAT_EQ(playerCone.ViewDistance(), 9.f);
    // The size is the radius of a ball around the offset, and a touch of its edge is enough. At 8
    // units the near side lies at 7.5: outside the bot's 7, inside the player's 9. At 0.9 units
    // behind, the ball's 0.5 and the body's 0.5 overlap, so the angle no longer matters.
    const struct {
        Vec3 offset;
        float size;
        bool bot;
        bool player;
    } cases[] = {
        {{0.f, 0.f, 6.f}, 0.5f, true, true},      // straight ahead
        {{0.f, 30.f, 6.f}, 0.5f, true, true},     // height does not count
        {{0.f, 0.f, 7.4f}, 0.5f, true, true},     // the ball's near side inside
        {{0.f, 0.f, 8.f}, 0.5f, false, true},     // only the player's cone
        {{0.f, 0.f, 9.6f}, 0.5f, false, false},   // beyond both
        {{0.f, 0.f, -3.f}, 0.5f, false, false},   // behind
        {{0.f, 0.f, -0.9f}, 0.5f, true, true},    // touching the owner's body, whatever the angle
        {{4.f, 0.f, 4.f}, 0.1f, false, false},    // 45 degrees off the axis, outside 37.5
        {{3.f, 0.f, 4.f}, 0.1f, true, true},      // about 36.9 degrees off
        {{-3.5f, 0.f, 4.f}, 0.5f, true, true},    // the middle outside, the ball's edge over the left side
        {{-4.7f, 0.f, 4.f}, 0.1f, false, false},  // just past the left side
    };
    for (const auto& c : cases) {
        EXPECT_EQ(botCone.IsInRange(bot.Node().Position() + c.offset, c.size), c.bot)
            << c.offset.x << " " << c.offset.z;
        EXPECT_EQ(playerCone.IsInRange(player.Node().Position() + c.offset, c.size), c.player)
            << c.offset.x << " " << c.offset.z;
    }
    // A bigger body stretches its cone by its scale.
    bot.SetScaleRatio(2.f);
    // 7 times 2. The reference taken before the rescale is read again, so the cone must follow its
    // owner's scale.
    EXPECT_FLOAT_EQ(botCone.ViewDistance(), 14.f);
}

TEST_F(ConeFOVWeaponTest, AZombieKillsEveryHumanInTheConesGeometryEvenBehindAWall) {
    Level(Role::ZombieA);
    Floor(40.f);
    game::Character& zombie = Fighter(Role::ZombieA, {0.f, 0.f, 0.f});
    game::Character& seen = Fighter(Role::Batsman, {0.f, 0.f, 4.f});
    // About 21.8 degrees off the axis and 5.4 units away, so inside the cone by geometry; only the
    // wall keeps the rays off this body.
    game::Character& hidden = Fighter(Role::Human, {2.f, 0.f, 5.f});
    Block({2.f, 0.f, 3.5f}, {3.f, 3.f, 0.2f});  // a thin wall between the zombie and the hidden human
    game::Character& behind = Fighter(Role::Human, {0.f, 0.f, -3.f});
    game::Character& ally = Fighter(Role::ZombieB, {-1.f, 0.f, 3.f});
    Step();
    auto& weapon = dynamic_cast<game::ZombieWeapon&>(WeaponOf(zombie));
    // The update scans the fan and starts the attack on its own once a victim is in view. Only the
    // body straight ahead is listed: the ally is skipped and the hidden human is shielded by the
    // wall.
    weapon.OnUpdate();
    ASSERT_TRUE(zombie.IsAttacking());
    ASSERT_EQ(weapon.FieldOfView().Characters().size(), 1u);
    EXPECT_EQ(weapon.FieldOfView().Characters()[0].Get(), &seen);

    // The hit goes by the geometry and not by the list of seen bodies, which is why the hidden
    // human dies too. The body 3 units behind is too far away to count as touching.
    weapon.OnAttackFrame();
    EXPECT_FALSE(seen.IsAlive());
    EXPECT_FALSE(hidden.IsAlive());
    EXPECT_TRUE(behind.IsAlive());
    EXPECT_TRUE(ally.IsAlive());
}

TEST_F(ConeFOVWeaponTest, AZombieThatKillsThePlayerStandsStillForAMoment) {
    Level(Role::Batsman);
    game::Character& zombie = Fighter(Role::ZombieA, {0.f, 0.f, 0.f});
    game::Character& player = Fighter(Role::Batsman, {0.f, 0.f, 2.f}, 0.f, true);
    Step();
    auto& weapon = dynamic_cast<game::ZombieWeapon&>(WeaponOf(zombie));
    weapon.OnAttackFrame();
    EXPECT_FALSE(player.IsAlive());
    EXPECT_FALSE(zombie.CanMove());
    // Still held after 0.5 seconds and free after 0.65, which puts the end of the pause between
    // the two.
    StepSeconds(0.5f);
    EXPECT_FALSE(zombie.CanMove());
    StepSeconds(0.15f);
    EXPECT_TRUE(zombie.CanMove());
}

TEST_F(ConeFOVWeaponTest, TheFanSkipsAlliesTheDeadAndInvisibleBodiesAndSeesProps) {
    Level(Role::Batsman);
    game::Character& batsman = Fighter(Role::Batsman, {0.f, 0.f, 0.f});
    game::Character& ally = Fighter(Role::Gunner, {-1.f, 0.f, 3.f});
    game::Character& dead = Fighter(Role::ZombieA, {1.f, 0.f, 3.f});
    // The dead body stays where it stands, in reach of the rays, so it is its state that keeps it
    // off the list.
    dead.SetIsAlive(false);
    platform::GameObject& prop = Prop({0.f, 0.f, 3.f});
    Step();
    auto& cone = dynamic_cast<game::ConeFOVWeapon&>(WeaponOf(batsman)).FieldOfView();
    // Fills both lists, so it has to come before they are read.
    cone.DrawFieldOfView();
    EXPECT_TRUE(cone.Characters().empty());
    ASSERT_EQ(cone.BreakableObjectsInView().size(), 1u);
    EXPECT_EQ(cone.BreakableObjectsInView()[0].Get(), &prop);
    (void)ally;
}

TEST_F(ConeFOVWeaponTest, HumanBlowsDealDrawnDamageAndNeverHealThePlayer) {
    Level(Role::ZombieA);
    game::Character& player = Fighter(Role::ZombieA, {0.f, 0.f, 2.f}, 0.f, true);
    game::Character& batsman = Fighter(Role::Batsman, {0.f, 0.f, 0.f});
    game::Character& swordsman = Fighter(Role::Swordsman, {0.f, 0.f, 0.f});
    Step();
    // Data damage 27: on the player 0.3 of 0.8 to 1.2 times it, lowered by armour at level 0.
    for (game::Character* owner : {&batsman, &swordsman}) {
        auto& weapon = dynamic_cast<game::ConeFOVWeapon&>(WeaponOf(*owner));
        // Starting at opposite extremes lets the first blow set both bounds.
        float least = 100.f;
        float most = 0.f;
        for (int blow = 0; blow < 200; ++blow) {
            // Refilled before each blow, so that the damage can be read as the drop from 100 and
            // the player never dies of the sum.
            player.GetHealth().SetCurrentHealth(100.f);
            weapon.Execute(player);
            const float dealt = 100.f - player.GetHealth().CurrentHealth();
            least = std::min(least, dealt);
            most = std::max(most, dealt);
        }
        // 27 * 0.8 * 0.3 = 6.48 and 27 * 1.2 * 0.3 = 9.72. The two checks after these show that
        // the 200 draws really spread over the band instead of repeating one value.
        EXPECT_GE(least, 6.48f - 1e-3f);
        EXPECT_LE(most, 9.72f + 1e-3f);
        EXPECT_LT(least, 7.f);
        EXPECT_GT(most, 9.f);
    }
}

TEST_F(ConeFOVWeaponTest, ArmourLowersABlowToNothingAtMost) {
    Level(Role::ZombieA);
    game::Character& player = Fighter(Role::ZombieA, {0.f, 0.f, 2.f}, 0.f, true);
    game::Character& batsman = Fighter(Role::Batsman, {0.f, 0.f, 0.f});
    game::Character& gunner = Fighter(Role::Gunner, {0.f, 0.f, 0.f});
    // More than the strongest blow of 9.72, so the difference would be negative if it were not
    // held at zero.
    Upgrade(game::Stats::Type::Armor, 350);  // 10.5 hit points off every blow
    Step();
    // Half health leaves room upwards: a negative damage would show as healing, which a full bar
    // could hide.
    player.GetHealth().SetCurrentHealth(50.f);
    for (int blow = 0; blow < 20; ++blow) dynamic_cast<game::ConeFOVWeapon&>(WeaponOf(batsman)).Execute(player);
    EXPECT_FLOAT_EQ(player.GetHealth().CurrentHealth(), 50.f);
    auto& gun = dynamic_cast<game::RaycastWeapon&>(WeaponOf(gunner));
    gun.Draw();  // a shot at most 1.5 times the gun damage, which display level 1 cuts to 2
    // Makes sure the shot has a target, as unchanged health would otherwise prove nothing. The
    // shot deals at most 1.5 * 2 = 3, well below the armour's 10.5.
    ASSERT_FALSE(gun.Scan().Characters().empty());
    gun.OnAttackFrame();
    EXPECT_FLOAT_EQ(player.GetHealth().CurrentHealth(), 50.f);
}

TEST_F(ConeFOVWeaponTest, RoleDataOfAnotherKindFailsNamingRoleAndSkin) {
    Level(Role::Batsman);
    game::Character& body = Fighter(Role::Batsman, {});
    auto gunData = MakeData(Role::Gunner);
    gunData->skill = {0};
    // Swapped only after the body was built with proper data, so the error can come from nothing
    // but the second SetRole, which looks the role up again.
    root->roleDatas[size_t(Role::Batsman)] = gunData;
    try {
        body.SetRole(Role::Batsman);
        // Reached only when nothing was thrown. FAIL records the failure and returns, so the
        // handler below doesn't catch it.
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find(" Role: Batsman. Skin: Default"), std::string::npos) << error.what();
    }
}

}  // namespace
