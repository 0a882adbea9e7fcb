/*
 * Sets up spawners of coins in a scene, reads back where their pickups lie, and then watches a
 * fleeing pickup choose its destinations. The fixture registers the coin and rainbow prefabs with
 * the root and lays the floor. A test builds its spawner switched off, fills in the shape,
 * switches it on and asks `GetCollectible()` for the result. Positions are compared with a slack
 * of 0.3 units, except for the direct spawner, which must match exactly. The last test takes a
 * rainbow from the pool itself and drives its updates by hand.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "characters/CharacterWorld.h"
#include "pickups/collect/CircleOutlineSpawner.h"
#include "pickups/collect/CircleSpawner.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleContainer.h"
#include "pickups/collect/CollectibleParameter.h"
#include "pickups/collect/CollectibleSpawnerManager.h"
#include "pickups/collect/Collector.h"
#include "pickups/collect/DirectSpawner.h"
#include "pickups/collect/LineSpawner.h"
#include "pickups/collect/PanicCollectible.h"
#include "pickups/collect/RectangleSpawner.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"

namespace test {
namespace {

using game::Collectible;
using game::CollectibleParameter;
using game::CollectibleType;
using platform::Vec3;

constexpr float kFloor = 80.f;  ///< World units across the walkable floor.

/// A walkable floor with a game root whose pool makes coins and fleeing rainbows.
class PickupSpawnerTest : public CharacterWorld {
protected:
    // The kinds are filled in before their prefabs are registered, and each kind's name equals the
    // key of its prefab entry. Keep the two strings alike when adding a kind.
    PickupSpawnerTest() {
        coin->name = "coin";
        coin->containedResourses.push_back({CollectibleType::Gold, 1.f, -1.f, 0});
        rainbow->name = "rainbow";
        rainbow->containedResourses.push_back({CollectibleType::Gold, 9.f, -1.f, 0});
        // `kind` is captured by value, so the prefab holds its own share of the parameter and does
        // not depend on the fixture member.
        root->collectiblePrefabs.emplace_back("coin", [kind = coin](platform::GameObject& object) {
            auto& pickup = object.Add<Collectible>();
            pickup.parameter = kind;
            pickup.model = &object.CreateChild("model");
            pickup.collider = &object.Add<platform::SphereCollider>();
        });
        root->collectiblePrefabs.emplace_back("rainbow", [kind = rainbow](platform::GameObject& object) {
            // The agent is added ahead of the pickup and starts disabled; the fleeing test finds
            // it enabled after `Respawn()` and disabled once more after the pickup is taken.
            object.Add<platform::NavMeshAgent>().SetEnabled(false);
            auto& pickup = object.Add<game::PanicCollectible>();
            pickup.parameter = kind;
            pickup.model = &object.CreateChild("model");
            pickup.collider = &object.Add<platform::SphereCollider>();
        });
        Floor(kFloor);
        Step();
    }

    /// A spawner of `T` placing coins, set up by `setUp` before it wakes.
    template <class T, class SetUp>
    T& Spawner(const Vec3& at, SetUp setUp) {
        platform::GameObject& object = platform::GameObject::Create("spawner");
        object.SetPosition(at);
        // Adding the component to an active object could wake it with default fields, so the
        // object sleeps until `setUp` has run. `setUp` comes after the coin is assigned and may
        // therefore replace it.
        object.SetActive(false);
        auto& spawner = object.Add<T>();
        spawner.collectibleParameter = coin;
        setUp(spawner);
        object.SetActive(true);
        return spawner;
    }

    static platform::GameObject& Point(const Vec3& at) {
        platform::GameObject& point = platform::GameObject::Create("point");
        point.SetPosition(at);
        return point;
    }

    // Pickups that no longer exist are skipped, so the size of the result counts the live ones.
    static std::vector<Vec3> Positions(const std::vector<platform::Ref<Collectible>>& placed) {
        std::vector<Vec3> positions;
        for (const auto& pickup : placed) {
            if (pickup) positions.push_back(pickup->Node().Position());
        }
        return positions;
    }

    // Member initialisers run before the constructor body, which is why the constructor can fill
    // these although they are declared below it.
    std::shared_ptr<CollectibleParameter> coin = std::make_shared<CollectibleParameter>();
    std::shared_ptr<CollectibleParameter> rainbow = std::make_shared<CollectibleParameter>();
};

// The step is 360 / amount whatever the arc, so a shorter arc holds fewer pickups than `amount`
// instead of closer ones.
TEST_F(PickupSpawnerTest, AnOutlineKeepsTheFullCircleStepOnAnArc) {
    struct Case {
        int amount;
        float startAngle;
        float maxAngle;
        std::vector<float> angles;
    };
    // Eight give a step of 45, and 0 to 180 holds five with both ends included. Four give a step
    // of 90, and 360 is left out since it would fall on 0 again. `maxAngle` is an end angle and
    // not a sweep: starting at 200 with an end of 180 leaves just the starting pickup.
    for (const Case& c : {Case{8, 0.f, 180.f, {0.f, 45.f, 90.f, 135.f, 180.f}},
                          Case{4, 0.f, 360.f, {0.f, 90.f, 180.f, 270.f}}, Case{8, 200.f, 180.f, {200.f}}}) {
        auto& outline = Spawner<game::CircleOutlineSpawner>({5.f, 0.f, -5.f}, [&](game::CircleOutlineSpawner& spawner) {
            spawner.amount = c.amount;
            spawner.radius = 10.f;
            spawner.startAngle = c.startAngle;
            spawner.maxAngle = c.maxAngle;
        });
        const std::vector<Vec3> placed = Positions(outline.GetCollectible());
        ASSERT_EQ(placed.size(), c.angles.size()) << c.amount << " from " << c.startAngle << " to " << c.maxAngle;
        for (size_t i = 0; i < placed.size(); ++i) {
            const float radians = c.angles[i] * platform::kDegToRad;
            // Angle 0 points along +x and 90 along +z from the spawner: with radius 10 round (5,
            // -5), 90 degrees lands on (5, 5).
            EXPECT_NEAR(placed[i].x, 5.f + 10.f * std::cos(radians), 0.3f) << c.angles[i];
            EXPECT_NEAR(placed[i].z, -5.f + 10.f * std::sin(radians), 0.3f) << c.angles[i];
        }
    }
}

TEST_F(PickupSpawnerTest, ALinePlacesItsAmountEvenlyFromEndToEndAndNothingForOne) {
    for (const int amount : {5, 1}) {
        auto& line = Spawner<game::LineSpawner>({}, [&](game::LineSpawner& spawner) {
            spawner.amount = amount;
            spawner.startPoint = &Point({-10.f, 0.f, 3.f});
            spawner.endPoint = &Point({10.f, 0.f, 3.f});
        });
        const std::vector<Vec3> placed = Positions(line.GetCollectible());
        if (amount == 1) {
            EXPECT_TRUE(placed.empty()) << "one point has no step";
            continue;
        }
        // Both ends count, so five pickups leave four gaps of 20 / 4 = 5 units: x is -10, -5, 0,
        // 5, 10. The end points share their z, so the spacing shows in x alone.
        ASSERT_EQ(placed.size(), 5u);
        for (size_t i = 0; i < placed.size(); ++i) EXPECT_NEAR(placed[i].x, -10.f + 5.f * float(i), 0.3f);
    }
}

TEST_F(PickupSpawnerTest, ShapesPlaceWithinThemselvesAndPlacingAgainReusesTheirPickups) {
    auto& circle = Spawner<game::CircleSpawner>({10.f, 0.f, 10.f}, [](game::CircleSpawner& spawner) {
        spawner.amount = 12;
        spawner.radius = 6.f;
    });
    auto& rectangle = Spawner<game::RectangleSpawner>({-10.f, 0.f, -10.f}, [](game::RectangleSpawner& spawner) {
        spawner.amount = 12;
        spawner.size = {8.f, 0.f, 2.f};
    });
    // A copy of the list, kept to compare with what `Spawn()` places later.
    const auto circlePickups = circle.GetCollectible();
    for (const Vec3& at : Positions(circlePickups)) {
        EXPECT_LE(std::hypot(at.x - 10.f, at.z - 10.f), 6.3f);
    }
    const std::vector<Vec3> inRectangle = Positions(rectangle.GetCollectible());
    // The size is asserted first because the loop below would pass on an empty list.
    ASSERT_EQ(inRectangle.size(), 12u);
    for (const Vec3& at : inRectangle) {
        // Half of the 8 by 2 size is 4 and 1 on either side of the centre, plus the slack.
        EXPECT_LE(std::abs(at.x + 10.f), 4.3f);
        EXPECT_LE(std::abs(at.z + 10.f), 1.3f);
    }
    EXPECT_EQ(Positions(circle.GetCollectible()).size(), 12u) << "a later call answers the same pickups";
    EXPECT_EQ(circle.GetCollectible()[0].Get(), circlePickups[0].Get());

    // Placing again may hand the pickups out in another order, so each earlier pointer is searched
    // for in the whole new list rather than compared index by index.
    circle.Spawn();
    std::vector<Collectible*> again;
    for (const auto& pickup : circle.GetCollectible()) again.push_back(pickup.Get());
    for (const auto& pickup : circlePickups) {
        EXPECT_NE(std::find(again.begin(), again.end(), pickup.Get()), again.end()) << "the pool gives them back";
    }
}

TEST_F(PickupSpawnerTest, TheManagerJoinsItsSpawnersInOrder) {
    platform::GameObject& object = platform::GameObject::Create("pickups");
    // With the parent inactive the children stay asleep as well, so the spawners and the manager
    // go live together once their fields are set.
    object.SetActive(false);
    auto& direct = object.CreateChild("direct", {3.f, 0.f, 4.f}).Add<game::DirectSpawner>();
    direct.collectibleParameter = coin;
    auto& line = object.CreateChild("line").Add<game::LineSpawner>();
    line.collectibleParameter = coin;
    line.amount = 2;
    line.startPoint = &object.CreateChild("start", {0.f, 0.f, -6.f});
    line.endPoint = &object.CreateChild("end", {0.f, 0.f, 6.f});
    auto& manager = object.Add<game::CollectibleSpawnerManager>();
    object.SetActive(true);

    // One direct pickup comes first, then the line's two: an amount of 2 leaves a single gap, so
    // they lie on the end points at z -6 and 6.
    const std::vector<Vec3> all = Positions(manager.GetCollectibles());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], Vec3(3.f, 0.f, 4.f)) << "a direct pickup stands exactly on its spawner";
    EXPECT_NEAR(all[1].z, -6.f, 0.3f);
    EXPECT_NEAR(all[2].z, 6.f, 0.3f);
}

TEST_F(PickupSpawnerTest, TheFleeingPickupRunsFromTheNearestCharacterItNoticesAndElseWanders) {
    Level(game::Role::Human);
    // The pool hands back the base type. The reference cast throws, and so fails the test, if the
    // prefab made something else.
    auto& pickup = dynamic_cast<game::PanicCollectible&>(root->CollectiblePool().GetCollectible(*rainbow, true));
    pickup.Node().SetPosition({0.f, 0.f, 0.f});
    pickup.Respawn();
    game::Character& chaser = Body(game::Role::NextBot, {-5.f, 0.f, 0.f});
    const auto* legs = pickup.Node().Get<platform::NavMeshAgent>();
    ASSERT_TRUE(legs->IsActiveAndEnabled());

    struct Case {
        float detectReduction;
        bool flees;
    };
    // With no reduction the chaser 5 units away is noticed; a reduction of 10 hides it. `Reset()`
    // clears what an earlier case added.
    for (const Case c : {Case{0.f, true}, Case{10.f, false}}) {
        chaser.GetCollector().Reset();
        if (c.detectReduction > 0.f) {
            chaser.GetCollector().AddResource({CollectibleType::ReduceDetectRange, c.detectReduction, -1.f, 0});
        }
        bool isEveryWayAway = true;
        float farthest = 0.f;
        // Destinations vary, so a single one proves little. Fleeing must hold for all 20 choices,
        // while wandering needs just one destination farther than 6.5.
        for (int choice = 0; choice < 20; ++choice) {
            // Back to the origin each time: the chaser stands at x -5, so a positive x offset
            // means away from it.
            pickup.Node().SetPosition({0.f, 0.f, 0.f});
            Step(70);  // past the time between choices
            pickup.OnUpdate();
            const Vec3 offset = legs->Destination() - pickup.Node().Position();
            isEveryWayAway = isEveryWayAway && offset.x > 0.f;
            farthest = std::max(farthest, std::hypot(offset.x, offset.z));
        }
        if (c.flees) {
            EXPECT_TRUE(isEveryWayAway) << "away from the chaser";
            EXPECT_LE(farthest, 6.5f) << "a few steps at a time";
        } else {
            EXPECT_GT(farthest, 6.5f) << "a character that cannot be noticed leaves it wandering";
        }
    }

    // A complete path is kept until its time is up or the pickup arrives.
    const Vec3 destination = legs->Destination();
    ASSERT_EQ(legs->GetPathStatus(), platform::PathStatus::Complete);
    // Ten frames are well short of the 70 the loop waits between choices, so with the complete
    // path asserted above this update must leave the destination alone.
    Step(10);
    pickup.OnUpdate();
    EXPECT_EQ(legs->Destination(), destination);

    pickup.GetCollected(&chaser.GetCollector());
    EXPECT_FALSE(legs->IsActiveAndEnabled()) << "a taken pickup stands still";
}

}  // namespace
}  // namespace test
