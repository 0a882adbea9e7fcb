/*
 * Checks which weapon a role brings, how the player's switch moves through the roles, how gun
 * damage scales, what clean-up leaves behind and how weapon models are drawn. No fights take
 * place: SetRole installs the weapon, and the tests inspect the result through the body's weapon
 * manager. Most tests run a table or list over one shared body, so each round sets the state it
 * relies on.
 */
#include <set>

#include <gtest/gtest.h>

#include "characters/CharacterWorld.h"
#include "characters/RoleData.h"
#include "core/data/DataLevel.h"
#include "platform/render/MeshRenderer.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/Weapon.h"
#include "weapons/data/GunData.h"

namespace {

using game::Role;
using game::WeaponType;

class WeaponTest : public test::CharacterWorld {};

TEST_F(WeaponTest, EveryRoleButThePlainHumanHoldsAWeapon) {
    Level(Role::Human);
    game::Character& body = Body(Role::Human);
    for (int value = 0; value < game::kRoleCount; ++value) {
        body.SetRole(Role(value));
        // Comparing the two truths checks both directions: Human must have no weapon, and each
        // other role must have one.
        EXPECT_EQ(body.GetCharacterWeaponManager()->IsNull(), Role(value) == Role::Human) << value;
    }
    // A claymore is a named type that still yields no weapon, just like None.
    const struct {
        WeaponType type;
        bool armed;
    } kinds[] = {{WeaponType::None, false},  {WeaponType::claymore, false}, {WeaponType::zombie, true},
                 {WeaponType::katana, true}, {WeaponType::AK, true},        {WeaponType::zombieRange, true}};
    for (const auto& kind : kinds) {
        // A gun needs a gunner's data.
        body.SetRole(kind.type == WeaponType::AK ? Role::Gunner : Role::Batsman);
        EXPECT_EQ(game::Weapon::GetWeapon(kind.type, body) != nullptr, kind.armed) << int(kind.type);
    }
}

TEST_F(WeaponTest, TheSwitchCyclesTheInventoryAndStartsOverFromAnyOtherRole) {
    Level(Role::Gunner);
    game::Character& player = Body(Role::Gunner, {}, true);
    // The first eight rows form the closed cycle. GunnerF is not part of it: GunnerE skips to
    // GunnerG, and GunnerF itself starts over at Gunner.
    const struct {
        Role from;
        Role to;
    } cases[] = {
        {Role::Gunner, Role::GunnerB},    {Role::GunnerB, Role::GunnerC},  {Role::GunnerC, Role::GunnerD},
        {Role::GunnerD, Role::GunnerE},   {Role::GunnerE, Role::GunnerG},  {Role::GunnerG, Role::Batsman},
        {Role::Batsman, Role::Swordsman}, {Role::Swordsman, Role::Gunner}, {Role::GunnerF, Role::Gunner},
        {Role::Human, Role::Gunner},      {Role::NextBot, Role::Gunner},   {Role::Thrower, Role::Gunner},
    };
    for (const auto& c : cases) {
        player.SetRole(c.from);
        // Taken after SetRole, so it is the weapon of the row's starting role. Only the address is
        // compared later, as the switch replaces the weapon.
        const game::Weapon* before = player.GetCharacterWeaponManager()->GetWeapon();
        player.GetCharacterWeaponManager()->SwitchWeapon();
        EXPECT_EQ(player.GetRole(), c.to) << game::ToString(c.from);
        EXPECT_NE(player.GetCharacterWeaponManager()->GetWeapon(), before);
    }
}

TEST_F(WeaponTest, GunDamageScalesByDisplayLevelUnlessThePlayerIsAGunner) {
    game::GunData gun;
    gun.damage = 10.f;
    // The rows sit at the edges of the steps: levels 2 and 6 share 0.4, while 7 moves to 0.6.
    // GunnerG scales like a non-gunner, whereas Gunner and GunnerF get full damage at any level
    // listed.
    const struct {
        Role playerRole;
        int displayLevel;
        float share;
    } cases[] = {
        {Role::Batsman, 1, 0.2f},  {Role::Batsman, 2, 0.4f}, {Role::NextBot, 6, 0.4f},  {Role::NextBot, 7, 0.6f},
        {Role::NextBot, 16, 0.8f}, {Role::NextBot, 21, 1.f}, {Role::NextBot, 22, 1.2f}, {Role::NextBot, 31, 1.4f},
        {Role::GunnerG, 1, 0.2f},  {Role::Gunner, 1, 1.f},   {Role::GunnerF, 30, 1.f},
    };
    for (const auto& c : cases) {
        Level(c.playerRole);
        // The gun has no holder; Damage reads the player's role and display level from the running
        // game. For NextBot at level 7 it gives 10 * 0.6 = 6.
        root->GetDataLevel().displayLevel = c.displayLevel;
        EXPECT_NEAR(gun.Damage(), 10.f * c.share, 1e-4f) << game::ToString(c.playerRole) << " " << c.displayLevel;
    }
}

TEST_F(WeaponTest, EveryKindsCleanUpTakesTheMeshOffTheConeHolder) {
    Level(Role::Gunner);
    game::Character& body = Body(Role::Human);
    body.fovMeshFilter = &body.Node().CreateChild("cone");
    auto& renderer = body.fovMeshFilter->Add<platform::MeshRenderer>();
    for (const Role role :
         {Role::Batsman, Role::Swordsman, Role::ZombieA, Role::Gunner, Role::RangedZombie, Role::Thrower}) {
        body.SetRole(role);
        // A fresh mesh each round; otherwise the empty holder left by the previous role would pass
        // the check by itself.
        renderer.SetMesh(std::make_shared<platform::Mesh>());
        body.GetCharacterWeaponManager()->CleanUpCurrentWeapon();
        EXPECT_EQ(renderer.GetMesh(), nullptr) << game::ToString(role);
    }
}

TEST(RoleDataTest, WeaponModelDrawsRepeatNoIndexUntilAllAreDrawn) {
    platform::Application app(platform::AppOptions{.seed = 3});
    game::EmptyData data;
    data.weaponUsers.resize(4);
    for (int round = 0; round < 3; ++round) {
        std::set<int> drawn;
        // A set drops repeats, so four draws fill it with 0 to 3 only if no index came twice.
        for (int draw = 0; draw < 4; ++draw) drawn.insert(data.GetIdWeaponRandom());
        EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3})) << round;
    }
    // One draw from a new bag leaves three indices in it, more than the two models that remain.
    data.GetIdWeaponRandom();
    data.weaponUsers.resize(2);  // A bag bigger than the models is made anew.
    // Stale indices 2 or 3, or a repeat, would make this set differ from {0, 1}.
    std::set<int> drawn{data.GetIdWeaponRandom(), data.GetIdWeaponRandom()};
    EXPECT_EQ(drawn, (std::set<int>{0, 1}));
}

}  // namespace
