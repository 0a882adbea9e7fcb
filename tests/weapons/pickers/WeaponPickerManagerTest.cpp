/*
 * Checks how weapon pickups are distributed over a level, taken by the player, brought back and
 * made from dropped weapons. A manager holds the roles on offer and a list of areas; Spawn asks
 * the areas for free points and fills a list of pickups that counts against the quota. The tests
 * build both in code, call Spawn themselves and then step time or move characters. The areas keep
 * their own count of what they hold, so both sides are checked after a pickup is taken. The point
 * search and the area shapes are also tested directly, without a manager.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/physics/CharacterController.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "weapons/HazardWorld.h"
#include "weapons/WeaponUser.h"
#include "weapons/pickers/WeaponPickerCircleSpawner.h"
#include "weapons/pickers/WeaponPickerDirectSpawner.h"
#include "weapons/pickers/WeaponPickerManager.h"
#include "weapons/pickers/WeaponPickerRectangleSpawner.h"

namespace {

using game::Role;
using platform::Vec3;

class WeaponPickerManagerTest : public test::HazardWorld {
protected:
    /// A level with a pickup manager of `roles` over the given areas, whose hooks have run.
    game::WeaponPickerManager& Manager(std::vector<game::CharacterProperty> roles,
                                       const std::vector<game::WeaponPickerSpawner*>& areas, float respawn = 5.f) {
        platform::GameObject& object = platform::GameObject::Create("pickers");
        // The manager's hooks must not run before its roles, respawn time and areas are set, so
        // the object is activated last.
        object.SetActive(false);
        auto& manager = object.Add<game::WeaponPickerManager>();
        manager.roles = std::move(roles);
        manager.timeRespawn = respawn;
        for (game::WeaponPickerSpawner* area : areas) manager.weaponPickerSpawners.emplace_back(area);
        object.SetActive(true);
        return manager;
    }

    // An area that offers just the point of its node. The maximum limits how many pickups it may
    // hold at once; the default of 10 is more than these tests place in it.
    game::WeaponPickerDirectSpawner& Direct(const Vec3& at, int maxAmount = 10) {
        platform::GameObject& node = platform::GameObject::Create("direct");
        node.SetPosition(at);
        auto& area = node.Add<game::WeaponPickerDirectSpawner>();
        area.maxAmount = maxAmount;
        return area;
    }

    static int CountOf(const game::WeaponPickerManager& manager, Role role) {
        return int(manager.WeaponPickersOf(role).size());
    }
};

TEST_F(WeaponPickerManagerTest, TheFirstDistributionPlacesTheLeastOfEachRoleThenOneExtraPerEntryAtMost) {
    const struct {
        std::vector<game::CharacterProperty> roles;
        // The quota is the sum of the amounts and least is the smallest of them: amounts 1 and 3
        // give 4 and 1. One of each role is placed first, then the missing two are drawn. Counts
        // of -1 mark the case whose split is left to chance.
        int quota, least, gunners, batsmen;
    } cases[] = {
        {{game::CharacterProperty(Role::Gunner, 2), game::CharacterProperty(Role::Batsman, 2)}, 4, 2, 2, 2},
        // Two extras drawn from {Gunner, Batsman} without replacement: one more of each, never 1 and 3.
        {{game::CharacterProperty(Role::Gunner, 1), game::CharacterProperty(Role::Batsman, 3)}, 4, 1, 2, 2},
        // Quota 6, but only two extras can be drawn: 4 pickups in all.
        {{game::CharacterProperty(Role::Gunner, 1), game::CharacterProperty(Role::Batsman, 5)}, 6, 1, 2, 2},
        // Of a role listed twice there are two entries in the draw of the one extra: either role may get it.
        {{game::CharacterProperty(Role::Gunner, 1), game::CharacterProperty(Role::Gunner, 1),
          game::CharacterProperty(Role::Batsman, 1)},
         3,
         1,
         -1,
         -1},
    };
    Level(Role::Swordsman);
    // Each round draws the extras anew.
    for (int round = 0; round < 4; ++round) {
        for (const auto& c : cases) {
            // Two areas with room for 10 each hold more than the largest quota of 6, so a
            // shortfall comes from the draw and not from the areas.
            game::WeaponPickerManager& manager = Manager(c.roles, {&Direct({}), &Direct({10.f, 0.f, 0.f})});
            manager.Spawn();
            const std::string label = "round " + std::to_string(round) + ", quota " + std::to_string(c.quota);
            EXPECT_EQ(manager.WeaponCount(), c.quota) << label;
            EXPECT_EQ(manager.MinWeaponPerRole(), c.least) << label;
            EXPECT_EQ(manager.MaxWeaponPerRole(), c.quota) << label;
            if (c.gunners < 0) {
                // Two different roles get one pickup each, and the one extra fills the quota of 3.
                // Only the total and the single Batsman guaranteed by the first pass can be
                // checked.
                EXPECT_EQ(manager.WeaponPickers().size(), size_t(c.quota)) << label;
                EXPECT_GE(CountOf(manager, Role::Batsman), 1) << label;
            } else {
                EXPECT_EQ(CountOf(manager, Role::Gunner), c.gunners) << label;
                EXPECT_EQ(CountOf(manager, Role::Batsman), c.batsmen) << label;
                EXPECT_EQ(manager.WeaponPickers().size(), size_t(c.gunners + c.batsmen)) << label;
            }
            for (const auto& picker : manager.WeaponPickers()) {
                ASSERT_TRUE(picker) << label;
                EXPECT_NE(picker->Model(), nullptr) << "every pickup shows one of its role's models";
                EXPECT_TRUE(picker->Model()->Node().IsBelow(picker->Node()));
            }
        }
    }
}

TEST_F(WeaponPickerManagerTest, ThePlayerTakesAPickupByTheUnsquaredRadiusAndItsRoleSide) {
    Level(Role::Swordsman);
    // Controller radius 0.5 at scale 1 with radius 1: reach sqrt(1 + 0.25) = 1.118, not 1.5.
    const struct {
        Role playerRole, pickupRole;
        // The offsets lie close to both sides of the reach. 0.79 along both axes is 0.79 * 1.414 =
        // 1.117 away, just inside 1.118, and 1.13 is just outside. 1.4 would be inside a plain sum
        // of the radii, 1.5, and so tells the two rules apart.
        Vec3 offset;
        bool takes;
    } cases[] = {
        {Role::Swordsman, Role::Gunner, {1.1f, 0.f, 0.f}, true},
        {Role::Swordsman, Role::Gunner, {0.79f, 0.f, 0.79f}, true},
        {Role::Swordsman, Role::Gunner, {1.13f, 0.f, 0.f}, false},
        {Role::Swordsman, Role::Gunner, {1.4f, 0.f, 0.f}, false},
        {Role::Swordsman, Role::Gunner, {0.f, 2.9f, 0.f}, true},
        // 3 above or below is out of reach whatever the distance on the ground.
        {Role::Swordsman, Role::Gunner, {0.f, 3.f, 0.f}, false},
        {Role::Swordsman, Role::Gunner, {0.f, -3.f, 0.f}, false},
        {Role::Swordsman, Role::ZombieA, {0.f, 0.f, 0.f}, true},
        // A killer takes killers' weapons only.
        {Role::ZombieA, Role::Gunner, {0.f, 0.f, 0.f}, false},
        {Role::ZombieA, Role::RangedZombie, {0.f, 0.f, 0.f}, true},
    };
    const Vec3 spot{20.f, 0.f, 20.f};
    for (const auto& c : cases) {
        const std::string label = std::string(game::ToString(c.playerRole)) + " on " +
                                  std::string(game::ToString(c.pickupRole)) + " at " + std::to_string(c.offset.x) +
                                  "," + std::to_string(c.offset.y);
        // The player is placed before the pickup exists and the pickup appears at the spot itself,
        // so the offset is exactly the distance between them.
        game::Character& player = Walker(c.playerRole, spot + c.offset, true);
        // Someone else standing on it never takes it.
        Walker(Role::Swordsman, spot);
        auto& area = Direct(spot);
        game::WeaponPickerManager& manager = Manager({game::CharacterProperty(c.pickupRole, 1)}, {&area});
        manager.Spawn();
        ASSERT_EQ(manager.WeaponPickers().size(), 1u) << label;
        game::WeaponPicker& picker = *manager.WeaponPickers().front();
        // The source of the shown model is noted before stepping, because the pickup is gone once
        // it has been taken.
        const platform::Template shown = picker.Model()->Node().Source();
        int taken = 0;
        // Counting the calls shows that several steps within reach still make only one pickup
        // event. The counter is captured by reference, so the pickups left over are destroyed at
        // the end of the round, while it still exists.
        picker.OnPickedUp.Add([&taken](game::WeaponPicker&) { ++taken; });
        Step(3);
        EXPECT_EQ(taken, c.takes ? 1 : 0) << label;
        // Taking a pickup changes the player's role to that of the pickup; a refused one leaves it
        // as it was.
        EXPECT_EQ(player.GetRole(), c.takes ? c.pickupRole : c.playerRole) << label;
        if (c.takes) {
            const game::WeaponUser* held = player.GetSkinChanger()->Weapon();
            ASSERT_NE(held, nullptr) << label;
            EXPECT_EQ(held->Node().Source(), shown) << "the pickup's own model goes into the hand: " << label;
            EXPECT_EQ(player.audioSource->Clip(), game::SoundManager::Instance()->soundData->Others[3]) << label;
            EXPECT_TRUE(manager.WeaponPickers().empty()) << "a taken pickup leaves the quota at once: " << label;
            EXPECT_EQ(area.SpawnedAmount(), 0) << label;
        } else {
            EXPECT_EQ(area.SpawnedAmount(), 1) << label;
        }
        // Out of the way of the next case.
        platform::Destroy(player.Node());
        // Entries of the level's list can be empty, so each is tested before use. The list is then
        // cleared so that the next round starts with its own characters.
        for (const auto& entry : level->Characters()) {
            if (entry) platform::Destroy(entry->Node());
        }
        level->characters.clear();
        // A refused pickup would still lie on the common spot and could be taken by the player of
        // the next case.
        for (game::WeaponPicker* left : platform::Scenes().FindAll<game::WeaponPicker>()) {
            platform::Destroy(left->Node());
        }
        Step();
    }
}

TEST_F(WeaponPickerManagerTest, ATakenPickupComesBackAfterTheRespawnTimeInGameTimeAtAnAreaWithRoom) {
    Level(Role::Swordsman);
    game::Character& player = Walker(Role::Swordsman, {0.f, 0.f, 0.f}, true);
    // This area holds one pickup out of the player's reach and so stays full. The other lies at
    // the player's feet, and its place is the one that becomes free.
    auto& full = Direct({30.f, 0.f, 0.f}, 1);
    auto& open = Direct({0.f, 0.f, 0.f}, 1);
    game::WeaponPickerManager& manager = Manager({game::CharacterProperty(Role::Gunner, 2)}, {&full, &open}, 2.f);
    manager.Spawn();
    ASSERT_EQ(manager.WeaponPickers().size(), 2u);
    Step(2);
    EXPECT_EQ(player.GetRole(), Role::Gunner);
    ASSERT_EQ(manager.WeaponPickers().size(), 1u);
    // Move away, so that the replacement is not taken at once.
    player.SetPosition({-20.f, 0.f, 0.f});
    // At a time scale of 0 the wait of 3 s is longer than the respawn time of 2 s but must not
    // count towards it. The scale is set back before the timing goes on.
    platform::Time::SetScale(0.f);
    StepSeconds(3.f);
    EXPECT_EQ(manager.WeaponPickers().size(), 1u) << "a paused game does not count the wait";
    platform::Time::SetScale(1.f);
    // The waits end at 1.9 s and 2.1 s of running game time, on either side of the 2 s.
    StepSeconds(1.9f);
    EXPECT_EQ(manager.WeaponPickers().size(), 1u);
    StepSeconds(0.2f);
    ASSERT_EQ(manager.WeaponPickers().size(), 2u);
    // The only area with room got it.
    EXPECT_EQ(manager.WeaponPickers().back()->Node().Position(), open.Node().Position());
    EXPECT_EQ(open.SpawnedAmount(), 1);
    EXPECT_EQ(full.SpawnedAmount(), 1);
}

TEST_F(WeaponPickerManagerTest, WithEveryAreaFullNoAreaIsFoundAndTheDistributionGoesOn) {
    Level(Role::Swordsman);
    auto& only = Direct({}, 1);
    // Three pickups are wanted but there is room for one. The two that cannot be placed must not
    // stop Spawn with an exception.
    game::WeaponPickerManager& manager = Manager({game::CharacterProperty(Role::Gunner, 3)}, {&only});
    manager.Spawn();
    EXPECT_EQ(manager.WeaponPickers().size(), 1u) << "the failed placements are logged and skipped";
    EXPECT_EQ(manager.MaxWeaponSpawner(), 0) << "the full area left the usable part";
    try {
        // Asked directly, the search throws instead of skipping. The failure line below it is
        // reached only if a point was returned.
        manager.GetUnoccupiedRandomPosition(1.f);
        ADD_FAILURE() << "a full level found an area";
    } catch (const std::out_of_range& failure) {
        EXPECT_STREQ(failure.what(), "Cannot find any spawners that can spawn!");
    }
    // Once its pickup has gone, the area comes back into use.
    only.Reset();
    EXPECT_TRUE(std::isinf(manager.GetUnoccupiedRandomPosition(1.f).x) == false);
    // The area is usable again after the search, so the number of usable areas is back from 0 to
    // 1.
    EXPECT_EQ(manager.MaxWeaponSpawner(), 1);
}

TEST_F(WeaponPickerManagerTest, TheFreePointSearchStepsPastBlockersOnTheOccupiedLayersOnly) {
    Level(Role::Swordsman);
    Floor(60.f);
    Step();
    auto& circle = platform::GameObject::Create("circle").Add<game::WeaponPickerCircleSpawner>();
    // A unit box: each step past it is its diagonal times 1.2.
    const float step = std::sqrt(3.f) * 1.2f;
    platform::GameObject& blocker = Block({0.f, 0.f, 0.f}, {1.f, 1.f, 1.f});
    // This point lies within the blocker, so whether it is accepted depends only on the blocker's
    // layer.
    const Vec3 p{0.f, 0.5f, 0.f};
    Vec3 found;
    blocker.SetLayer(game::layers::kDefault);
    circle.ResetSearchingUnoccupiedPosition();
    ASSERT_TRUE(circle.GetUnoccupiedPosition(p, 0.5f, found)) << "walls do not occupy a point";
    EXPECT_EQ(found, p);
    for (const int layer :
         {game::layers::kEnemyBody, game::layers::kBreakableObject, game::layers::kAllyBody, game::layers::kObstacle}) {
        blocker.SetLayer(layer);
        // The search is reset before each call, so that no layer's result depends on where the
        // search for the previous one stopped.
        circle.ResetSearchingUnoccupiedPosition();
        ASSERT_TRUE(circle.GetUnoccupiedPosition(p, 0.5f, found)) << layer;
        // The first of the eight directions is (-1, -1).
        EXPECT_NEAR(found.x, -step, 1e-4f) << layer;
        EXPECT_NEAR(found.z, -step, 1e-4f) << layer;
        EXPECT_FLOAT_EQ(found.y, p.y) << layer;
    }
    // A direct area's only point is blocked: nothing is made, and the area keeps its room.
    blocker.SetLayer(game::layers::kObstacle);
    auto& direct = Direct(p);
    // A blocked point is not the same as a full area: the call gives no pickup, but nothing is
    // counted and the area may try again later.
    EXPECT_EQ(direct.Spawn(), nullptr);
    EXPECT_EQ(direct.SpawnedAmount(), 0);
    EXPECT_FALSE(direct.CannotSpawnMore());
}

TEST_F(WeaponPickerManagerTest, AreasHoldPointsStrictlyInsideTheirShapes) {
    platform::GameObject& node = platform::GameObject::Create("area");
    node.SetPosition({10.f, 0.f, 10.f});
    // All three areas share this node. The turn matters to the rectangle, whose test must use the
    // node's own axes; the circle and the direct point give the same answers at any angle.
    node.SetRotation(platform::Euler(0.f, 90.f, 0.f));
    auto& circle = node.Add<game::WeaponPickerCircleSpawner>();
    circle.radius = 4.f;
    auto& rectangle = node.Add<game::WeaponPickerRectangleSpawner>();
    // Half the size is 4 by 1. After the quarter turn the rectangle reaches 1 along world x and 4
    // along world z.
    rectangle.size = {8.f, 0.f, 2.f};
    auto& direct = node.Add<game::WeaponPickerDirectSpawner>();
    const struct {
        Vec3 offset;
        // Values exactly on an edge count as outside: a distance of 4 fails the circle, and 1
        // along x fails the rectangle. The direct area accepts none of the shifted points.
        bool circle, rectangle, direct;
    } cases[] = {
        {{0.f, 0.f, 0.f}, true, true, true},
        {{0.f, 3.9f, 0.f}, true, true, false},  // the rectangle ignores height, the circle does not
        {{0.f, 4.f, 0.f}, false, true, false},
        {{4.f, 0.f, 0.f}, false, false, false},
        // Turned a quarter: the rectangle's long side runs along world z.
        {{0.f, 0.f, 3.9f}, true, true, false},
        {{0.f, 0.f, 4.f}, false, false, false},
        {{0.9f, 0.f, 0.f}, true, true, false},
        {{1.f, 0.f, 0.f}, true, false, false},
    };
    for (const auto& c : cases) {
        const Vec3 point = node.Position() + c.offset;
        EXPECT_EQ(circle.IsWithinRange(point), c.circle) << c.offset.x << " " << c.offset.y << " " << c.offset.z;
        EXPECT_EQ(rectangle.IsWithinRange(point), c.rectangle) << c.offset.x << " " << c.offset.y << " " << c.offset.z;
        EXPECT_EQ(direct.IsWithinRange(point), c.direct) << c.offset.x << " " << c.offset.y << " " << c.offset.z;
    }
}

TEST_F(WeaponPickerManagerTest, ADroppedModelBecomesAPickupOnlyForALevelRoleWithinTheQuota) {
    Level(Role::Swordsman);
    game::WeaponPickerManager& manager = Manager({game::CharacterProperty(Role::Gunner, 1)}, {&Direct({})});
    manager.Spawn();
    manager.WeaponPickers().front()->Clean();
    Step();
    // A pickup that removed itself still counts against the quota until the level ends.
    EXPECT_EQ(manager.WeaponPickers().size(), 1u);

    game::WeaponPickerManager& open = Manager({game::CharacterProperty(Role::Gunner, 2)}, {&Direct({})});
    open.Spawn();
    // The same model is offered again and again below. A refused offer must leave it alone,
    // without a parent, so that it can still be used for the next one.
    game::WeaponUser& model = root->roleDatas[size_t(Role::Gunner)]->weaponUsers.front().Instantiate();
    open.SpawnWeaponPicker(Role::Batsman, &model, Vec3(5.f, 0.f, 5.f));
    EXPECT_EQ(open.WeaponPickers().size(), 2u) << "a role the level does not offer leaves nothing";
    EXPECT_EQ(model.Node().Parent(), nullptr);
    open.WeaponPickers().back()->Clean();
    Step();
    // The role is on offer this time, but the cleaned pickup still has its entry. Two entries
    // against a quota of 2 leave no place.
    open.SpawnWeaponPicker(Role::Gunner, &model, Vec3(5.f, 0.f, 5.f));
    EXPECT_EQ(open.WeaponPickers().size(), 2u) << "the quota is full";

    // One area with room for one: the distribution places one of two.
    game::WeaponPickerManager& drops = Manager({game::CharacterProperty(Role::Gunner, 2)}, {&Direct({}, 1)});
    drops.SpawnWeaponPicker(Role::Gunner, nullptr, std::nullopt);
    EXPECT_TRUE(drops.WeaponPickers().empty()) << "nothing before the first distribution";
    drops.Spawn();
    ASSERT_EQ(drops.WeaponPickers().size(), 1u);
    // The area is full by now, yet the drop succeeds: it goes to the point given here and needs
    // only the open place in the quota.
    drops.SpawnWeaponPicker(Role::Gunner, &model, Vec3(5.f, 0.f, 5.f));
    ASSERT_EQ(drops.WeaponPickers().size(), 2u);
    game::WeaponPicker& dropped = *drops.WeaponPickers().back();
    EXPECT_EQ(dropped.Model(), &model) << "the very model that was held";
    EXPECT_TRUE(model.Node().IsBelow(dropped.Node()));
    EXPECT_EQ(dropped.Node().Position(), Vec3(5.f, 0.f, 5.f));
    EXPECT_EQ(dropped.GetRole(), Role::Gunner);
}

}  // namespace
