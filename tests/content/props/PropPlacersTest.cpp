/*
 * Builds every level of the game with the real prop placers and checks the geometry and links of
 * the result: holes must point at each other and doors must have something solid past both ends.
 * Each level gets a fresh world, is built into the main scene and is stepped once before its props
 * are looked up.
 */
#include <gtest/gtest.h>

#include "content/levels/Level.h"
#include "content/levels/SampleLevels.h"
#include "content/master/LevelScenes.h"
#include "content/props/PropPlacers.h"
#include "core/Layers.h"
#include "pickups/props/DoorController.h"
#include "pickups/props/TeleportationHole.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/WorldTest.h"

namespace {

using game::Vec3;

/// World units past each end of a door's leaf at which the doorway's walls must stand.
constexpr float kJambReach = 0.6f;

class PropPlacersTest : public test::WorldTest {};

/// A wall, or the other leaf of a pair.
bool IsWallAt(const Vec3& point) {
    std::array<platform::Collider*, 8> found{};
    const size_t count = platform::Physics::OverlapSphere(
        point, 0.2f, found, platform::MaskOf(game::layers::kDefault, game::layers::kDoor));
    for (size_t i = 0; i < count; ++i) {
        // Triggers are passed over because they do not block anyone, so they cannot stand in for a
        // wall.
        if (!found[i]->IsTrigger()) return true;
    }
    return false;
}

TEST_F(PropPlacersTest, EveryLevelBuildsItsPropsWithPairedHolesAndDoorsThatFillTheirDoorways) {
    content::Placers placers;
    content::PropPlacers::AddTo(placers);
    // An emplace leaves a kind that is already present alone, so the real prop placers must go in
    // first. The other way round, the empty ones would win, no hole or door would be built, and
    // the loops below would pass without checking anything.
    for (auto& [kind, placer] : test::SampleLevelPlacers()) placers.emplace(kind, placer);

    for (const std::string& path : test::GameLevels()) {
        SCOPED_TRACE(path);
        Restart();
        content::LevelScenes::Build(platform::Scenes().Main(), content::Level::Load(path), placers);
        Step();

        for (game::TeleportationHole* hole : platform::Scenes().FindAll<game::TeleportationHole>()) {
            ASSERT_NE(hole->ConnectedHole(), nullptr) << "a hole without a partner";
            EXPECT_NE(hole->ConnectedHole(), hole);
            // Following the link twice must lead back: a chain from A to B to C fails here.
            EXPECT_EQ(hole->ConnectedHole()->ConnectedHole(), hole) << "holes go in pairs";
        }
        for (game::DoorController* door : platform::Scenes().FindAll<game::DoorController>()) {
            const platform::GameObject& hinge = door->Node();
            // The leaf runs from the hinge along its right-hand axis. For a width of 3, the probes
            // lie at -0.6 and 3.6 along it, 2 units up. Their radius of 0.2 leaves a gap of 0.4 to
            // the leaf, so a door cannot count as its own wall.
            const float width = hinge.Require<platform::BoxCollider>().Size().x;
            const Vec3 along = hinge.Right();
            const Vec3 middle = hinge.Position() + Vec3(0.f, 2.f, 0.f);
            EXPECT_TRUE(IsWallAt(middle - kJambReach * along))
                << "no wall at the hinge of the door at " << middle.x << ", " << middle.z;
            EXPECT_TRUE(IsWallAt(middle + (width + kJambReach) * along))
                << "no wall at the far end of the door at " << middle.x << ", " << middle.z;
        }
    }
}

}  // namespace
