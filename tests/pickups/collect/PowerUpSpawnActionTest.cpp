/*
 * Runs the action that drops power-ups during play and checks its timing, its limit and its
 * places, as well as how it finds the shield kind. The fixture offers speed and shield prefabs to
 * the pool and hands the level two weapon-pickup areas, at x -10 and 10. The tests call `OnEnter`,
 * `OnUpdate` and `OnExit` themselves and read the outcome from the level's list of collectibles.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "characters/CharacterWorld.h"
#include "core/flow/GameFSM.h"
#include "core/shared/PrefabStorage.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleParameter.h"
#include "pickups/collect/Collector.h"
#include "pickups/collect/PowerUpSpawnAction.h"
#include "platform/physics/Collider.h"
#include "weapons/pickers/WeaponPickerDirectSpawner.h"
#include "weapons/pickers/WeaponPickerManager.h"

namespace test {
namespace {

using game::CollectibleParameter;
using game::CollectibleType;

std::shared_ptr<CollectibleParameter> Kind(const char* name, CollectibleType type) {
    auto kind = std::make_shared<CollectibleParameter>();
    kind->name = name;
    kind->containedResourses.push_back({type, 1.f, 5.f, 1});
    return kind;
}

/// A level with two weapon-pickup areas and a pool that makes speed and shield pickups.
class PowerUpSpawnActionTest : public CharacterWorld {
protected:
    PowerUpSpawnActionTest() {
        platform::GameObject::Create("storage").Add<game::PrefabStorage>();
        for (const auto& kind : {speed, shield}) {
            // The capture copies the shared pointer. The loop's list is gone once the loop ends,
            // so a capture by reference would dangle when a pickup is built later.
            root->collectiblePrefabs.emplace_back(kind->name, [kind](platform::GameObject& object) {
                auto& pickup = object.Add<game::Collectible>();
                pickup.parameter = kind;
                pickup.model = &object.CreateChild("model");
                pickup.collider = &object.Add<platform::SphereCollider>();
            });
        }
        Floor(60.f);
        Level(game::Role::Human);
        platform::GameObject& pickers = platform::GameObject::Create("pickers");
        // The areas are added and listed while the parent is inactive, so the manager goes live
        // with both already in its list.
        pickers.SetActive(false);
        auto& manager = pickers.Add<game::WeaponPickerManager>();
        for (const platform::Vec3& at : {platform::Vec3(-10.f, 0.f, 0.f), platform::Vec3(10.f, 0.f, 0.f)}) {
            platform::GameObject& area = pickers.CreateChild("area");
            area.SetPosition(at);
            manager.weaponPickerSpawners.emplace_back(&area.Add<game::WeaponPickerDirectSpawner>());
        }
        pickers.SetActive(true);
        level->weaponPickerManager = manager;
    }

    game::FSMState& InGame() const { return *root->GameStateController().inGameState; }

    std::shared_ptr<CollectibleParameter> speed = Kind("speed", CollectibleType::Speed);
    std::shared_ptr<CollectibleParameter> shield = Kind("shield", CollectibleType::Shield);
};

TEST_F(PowerUpSpawnActionTest, TheShieldKindIsTheFirstListedOrElseTheFirstOfThePool) {
    // A listed shield comes back as the very same object, hence the pointer comparison. The one
    // from the pool is compared by content.
    EXPECT_EQ(game::PowerUpSpawnAction(InGame(), {speed, shield}).ShieldParameter(), shield);
    const auto fromPool = game::PowerUpSpawnAction(InGame(), {speed}).ShieldParameter();
    ASSERT_TRUE(fromPool);
    EXPECT_EQ(*fromPool, *shield);
}

TEST_F(PowerUpSpawnActionTest, PowerUpsKeepComingEveryFewSecondsUpToFourAndATakenOneLeavesTheLevel) {
    game::PowerUpSpawnAction action(InGame(), {speed});
    action.OnEnter();
    // A reference and not a copy, so that it follows the level's list as pickups come and go.
    const auto& placed = level->Collectibles();
    const auto runFor = [&](float seconds) {
        for (int frame = 0; frame < int(seconds * 60.f); ++frame) {
            // The world steps before the action updates, 60 frames to the second.
            Step();
            action.OnUpdate();
        }
    };
    runFor(1.9f);
    EXPECT_TRUE(placed.empty()) << "the first waits two seconds at least";
    // About 4.1 s in, exactly one pickup has come: the first wait is over and the second is still
    // running.
    runFor(2.2f);
    ASSERT_EQ(placed.size(), 1u);
    game::Collectible& first = *placed.front();
    EXPECT_TRUE(first.IsAlive());
    const platform::Vec3 at = first.Node().Position();
    // Either area may be chosen, hence the absolute value.
    EXPECT_NEAR(std::abs(at.x), 10.f, 0.5f) << "on a weapon-pickup area";

    runFor(20.f);
    EXPECT_EQ(placed.size(), game::PowerUpSpawnAction::kMostPickups);

    game::Character& taker = Body(game::Role::Human);
    // The list shrinks inside this call, with no frame in between. `first` can still be read
    // afterwards because the pickup is switched off for reuse and not destroyed.
    first.GetCollected(&taker.GetCollector());
    EXPECT_EQ(placed.size(), game::PowerUpSpawnAction::kMostPickups - 1);
    EXPECT_FALSE(first.Node().IsActiveSelf()) << "back in the pool";
    runFor(4.5f);
    EXPECT_EQ(placed.size(), game::PowerUpSpawnAction::kMostPickups) << "and another takes its place";
    action.OnExit();
}

}  // namespace
}  // namespace test
