/*
 * Places hazards from short level entries and moves characters up to them, checking who sets them
 * off, how soon and with what effect. The fixture prepares a level and a floor first, and each
 * test then places its hazard, adds its walkers, and alternates between moving the player and
 * stepping time.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/weapons/Hazards.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleParameter.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"
#include "weapons/HazardWorld.h"
#include "weapons/breakable/BreakableObject.h"
#include "weapons/breakable/Fire.h"
#include "weapons/breakable/Trap.h"

namespace {

using game::Role;
using platform::Vec3;

/// Hazards as the level files place them, met by bodies on a floor.
class HazardPartsTest : public test::HazardWorld {
protected:
    HazardPartsTest() {
        Level(Role::Swordsman);
        Floor(80.f);
        Step();
    }

    // The object is off while it is positioned and given its parts, and is switched on last so
    // that it comes alive complete. The callback passed along answers every request with the zero
    // vector.
    platform::GameObject& Place(const std::string& entry, const Vec3& at) {
        const content::Asset data = content::Asset::Parse(entry, "test.json");
        platform::GameObject& object = platform::GameObject::Create("hazard");
        object.SetActive(false);
        object.SetPosition(at);
        content::PlaceHazard({data, object, *level, [](const content::Asset&) { return Vec3(); }});
        object.SetActive(true);
        return object;
    }
};

TEST_F(HazardPartsTest, AMineBlowsUpWhoeverStepsOnItAfterItsFuse) {
    platform::GameObject& mine = Place(R"({"kind": "hazard", "type": "mine"})", {10.f, 0.f, 0.f});
    // The mine is expected to be gone by the end, so its survival is read through this handle. The
    // plain reference must not be used after the blast.
    const platform::Ref<platform::GameObject> held(&mine);
    game::Character& bystander = Walker(Role::Swordsman, {14.f, 0.f, 0.f});
    game::Character& player = Walker(Role::Swordsman, {-10.f, 0.f, 0.f}, true);
    StepSeconds(1.f);
    EXPECT_TRUE(held) << "nothing sets it off from afar";
    player.SetPosition({10.f, 0.f, 0.5f});
    // The two steps bracket the fuse: the player still lives 0.2 seconds after stepping on and is
    // dead by 0.6. The bystander, 4 units from the mine, has to survive.
    StepSeconds(0.2f);
    EXPECT_TRUE(player.IsAlive()) << "the fuse burns a moment";
    StepSeconds(0.4f);
    EXPECT_FALSE(player.IsAlive());
    EXPECT_TRUE(bystander.IsAlive());
    EXPECT_FALSE(held);
}

TEST_F(HazardPartsTest, ADeathAreaPlacedInALevelKillsThePlayerWhoStepsIn) {
    Place(R"({"kind": "hazard", "type": "deathArea", "size": [6, 6]})", {0.f, 0.f, 20.f});
    game::Character& player = Walker(Role::Swordsman, {0.f, 0.f, 10.f}, true);
    Step(5);
    EXPECT_TRUE(player.IsAlive());
    // An area of 6 by 6 centred on its spot reaches 3 units each way, so 2 units off on both axes
    // is inside, while the starting place is 7 units short of the edge.
    player.SetPosition({2.f, 0.f, 22.f});
    Step(5);
    EXPECT_FALSE(player.IsAlive());
}

TEST_F(HazardPartsTest, AFireIsLitWithTheMatchAndThePlayerStandingAtItPutsItOut) {
    platform::GameObject& object = Place(R"({"kind": "hazard", "type": "fire"})", {-20.f, 0.f, 0.f});
    auto& fire = object.Require<game::Fire>();
    // A chance of 1 takes the luck out of the roll. It is set before any step, so the first roll
    // already uses it.
    fire.chanceToBurstIntoFlames = 1.f;
    game::Character& player = Walker(Role::Swordsman, {0.f, 0.f, 0.f}, true);
    StepSeconds(2.5f);
    ASSERT_TRUE(fire.IsBurning()) << "it rolls from the start of the level on";
    StepSeconds(2.f);
    EXPECT_TRUE(fire.IsBurning()) << "no one is near";
    // This puts the player 2 units from the fire instead of 20, and staying there for 1.2 seconds
    // has to be enough.
    player.SetPosition({-18.f, 0.f, 0.f});
    StepSeconds(1.2f);
    EXPECT_TRUE(fire.IsExtinguished());
}

TEST_F(HazardPartsTest, AChestBurstsOpenWhenThePlayerBumpsIntoItAndScattersItsCoins) {
    auto coin = std::make_shared<game::CollectibleParameter>();
    coin->containedResourses.push_back({.collectibleType = game::CollectibleType::Gold});
    // The prefab holds its own share of the parameter, so each coin made from it later finds it
    // alive. It is registered before the chest can burst.
    root->collectiblePrefabs.emplace_back("coin", [coin](platform::GameObject& pickup) {
        auto& collectible = pickup.Add<game::Collectible>();
        collectible.parameter = coin;
        collectible.model = &pickup.CreateChild("model");
    });
    platform::GameObject& object = Place(R"({"kind": "hazard", "type": "chest", "drops": 3})", {0.f, 0.f, 20.f});
    auto& chest = object.Require<game::BreakableObject>();
    game::Character& player = Walker(Role::Swordsman, {0.f, 0.f, 10.f}, true);
    // This walker stands 2 units from the chest, nearer than the 2.5 at which the player later
    // opens it, so distance alone cannot explain why the chest stays whole.
    Walker(Role::Swordsman, {0.f, 0.f, 18.f});
    Step(5);
    EXPECT_TRUE(chest.IsIntact()) << "only the player opens it";
    player.SetPosition({0.f, 0.f, 17.5f});
    Step(2);
    EXPECT_FALSE(chest.IsIntact());
    // Pieces that are no longer kinematic are moved by the physics, which lets them fly apart.
    for (const auto& piece : chest.pieces) EXPECT_FALSE(piece->IsKinematic());
    EXPECT_EQ(level->Collectibles().size(), 3u);
}

}  // namespace
