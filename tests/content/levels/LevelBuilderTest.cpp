/*
 * Builds the sample levels into the main scene and measures the result from outside: rays from
 * above compare the colliders with the grid, and paths across the navigation mesh show whether the
 * walkable cells can be reached. Both of these tests load a level, build it, let a step pass,
 * probe it cell by cell and destroy it before the next one. The last test gives the builder bad
 * input and checks that it throws and leaves the scene's root count as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/levels/LevelBuilder.h"
#include "content/levels/SampleLevels.h"
#include "core/Layers.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneManager.h"
#include "support/WorldTest.h"

namespace {

using content::CellKind;
using content::Level;
using content::LevelBuilder;
using game::Vec3;
using ::testing::HasSubstr;

class LevelBuilderTest : public test::WorldTest {
protected:
    game::GameObject& Build(const Level& level) {
        return LevelBuilder(test::SampleLevelPlacers()).Build(level, platform::Scenes().Main());
    }
};

/// The height at which a ray straight down from high above meets a layer, or nothing.
std::optional<float> GroundBelow(const Vec3& point, int layer) {
    // Starts 100 units above the point and reaches 100 units below it. The mask holds one layer,
    // so colliders on others are passed through.
    const auto hit =
        platform::Physics::Raycast(point + Vec3(0, 100, 0), -platform::kUp, 200.f, platform::MaskOf(layer));
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

/// World units that the physics engine's collision margin (0.04 by default) may add to a ray's hit on a box; the
/// wider the box, the more of it shows: a ray near the end of the long edge wall of a large map lands up to 0.17 above
/// it.
constexpr float kMargin = 0.2f;

// An empty result fails the match, so a hole where ground is expected is reported instead of being
// read as height 0.
MATCHER_P(AtHeight, height, fmt::format("a hit at height {}", height)) {
    return arg && std::abs(*arg - height) <= kMargin;
}

TEST_F(LevelBuilderTest, SampleLevelsStandOnFewBoxesThatFollowTheirGrid) {
    for (const auto& path : test::GameLevels()) {
        SCOPED_TRACE(path);
        const Level level = Level::Load(path);
        game::GameObject& root = Build(level);
        Step();

        const content::LevelGrid& grid = level.grid;
        int blockingCells = 0;
        for (int row = 0; row < grid.Rows(); ++row) {
            for (int column = 0; column < grid.Columns(); ++column) {
                // Columns are named from 1 and rows from 0, as in the messages of the errors that
                // Level throws.
                SCOPED_TRACE(fmt::format("column {}, row {}", column + 1, row));
                const CellKind kind = grid.KindAt(column, row);
                const Vec3 middle = grid.CellCenter(column, row);
                // Shots and camera are stopped by different layers, so the same cell is probed
                // twice. Walls and cover must stop both at the same height; floor and steps stop
                // shots alone.
                const auto shots = GroundBelow(middle, game::layers::kDefault);
                const auto camera = GroundBelow(middle, game::layers::kObstacle);
                const bool edge = row == 0 || column == 0 || row == grid.Rows() - 1 || column == grid.Columns() - 1;
                switch (kind) {
                    case CellKind::Floor: EXPECT_THAT(shots, AtHeight(0.f)); break;
                    case CellKind::Gap: EXPECT_EQ(shots, std::nullopt); break;
                    case CellKind::Step:
                        EXPECT_THAT(shots, AtHeight(float(grid.StepsAt(column, row)) * level.stepHeight));
                        break;
                    case CellKind::Wall:
                    case CellKind::Cover: {
                        // Counted for the box limit below: 60 such cells allow at most 12 wall
                        // boxes.
                        ++blockingCells;
                        const float top = kind == CellKind::Wall ? level.wallHeight : level.coverHeight;
                        EXPECT_THAT(shots, AtHeight(top));
                        EXPECT_THAT(camera, AtHeight(top));
                        break;
                    }
                }
                if (kind != CellKind::Wall && kind != CellKind::Cover) {
                    EXPECT_EQ(camera, std::nullopt);
                }
                if (edge) {  // nobody jumps out of the map
                    // A gap on the edge gives no hit, counts as height 0 and fails here. The
                    // comparison is strict: a wall just as high as a jump is not enough.
                    EXPECT_GT(shots.value_or(0.f), Level::kJumpRise);
                }
            }
        }

        const auto walls = root.At(LevelBuilder::kWalls).GetAllInChildren<platform::BoxCollider>();
        const auto obstacles = root.At(LevelBuilder::kObstacles).GetAllInChildren<platform::BoxCollider>();
        const auto ground = root.At(LevelBuilder::kGround).GetAllInChildren<platform::BoxCollider>();
        std::cout << path << ": " << blockingCells << " wall and cover cells in " << walls.size()
                  << " boxes, ground in " << ground.size() << "\n";
        // A wall needs one box for shots and one for the camera, so the two counts must agree.
        EXPECT_EQ(obstacles.size(), walls.size());
        // A blast sees only a few colliders, so one wall is one box however many cells long it is.
        EXPECT_LE(walls.size() * 5, size_t(blockingCells));
        // Without this, the next level's rays could hit boxes of this one, as both would stand in
        // the same scene.
        game::Destroy(root);
        Step();
    }
}

TEST_F(LevelBuilderTest, SampleLevelsCanBeWalkedFromTheFirstSpawnToEveryGroundCell) {
    for (const auto& path : test::GameLevels()) {
        SCOPED_TRACE(path);
        const Level level = Level::Load(path);
        game::GameObject& root = Build(level);
        Step();
        const content::LevelGrid& grid = level.grid;
        platform::NavMeshPath walk;
        int cells = 0;
        for (int row = 0; row < grid.Rows(); ++row) {
            for (int column = 0; column < grid.Columns(); ++column) {
                if (!grid.IsWalkable(column, row)) continue;
                SCOPED_TRACE(fmt::format("column {}, row {}", column + 1, row));
                ++cells;
                // The cell centre is lifted to the cell's own ground, so that the path's end is
                // compared with the surface a character would stand on.
                const Vec3 goal = game::WithY(grid.CellCenter(column, row), level.GroundHeight(column, row));
                ASSERT_TRUE(platform::NavMesh::CalculatePath(level.spawns[0], goal, walk));
                // A path can be found and still stop short of its goal, so success of the call is
                // not enough.
                EXPECT_EQ(walk.status, platform::PathStatus::Complete);
                const Vec3 end = walk.corners.back();
                EXPECT_LT(glm::distance(glm::vec2(end.x, end.z), glm::vec2(goal.x, goal.z)), 0.25f);
                // The mesh keeps heights only roughly near steps.
                EXPECT_NEAR(end.y, goal.y, 2.f * level.stepHeight);
            }
        }
        std::cout << path << ": " << cells << " ground cells reached; baked in "
                  << root.At("Navigation").Require<platform::NavMeshSurface>().BakeMilliseconds() << " ms\n";
        game::Destroy(root);
        Step();
    }
}

TEST_F(LevelBuilderTest, AnUnknownPlacementKindOrThemeStopsTheBuildBeforeAnythingIsMade) {
    struct Case {
        std::string theme;
        std::string_view missingKind;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"dusk", "door", "levels/old-mill.json: placements[6].kind \"door\" is no kind of placement"},
        {"moon", "", "themes/moon.json: cannot be read"},
    };
    game::Scene& scene = platform::Scenes().Main();
    for (const Case& c : cases) {
        Level level = Level::Load("levels/old-mill.json");
        level.theme = c.theme;
        content::Placers placers = test::SampleLevelPlacers();
        // In the first case the level still asks for this kind, but the builder no longer has a
        // placer for it.
        placers.erase(std::string(c.missingKind));
        const size_t roots = scene.RootCount();
        try {
            LevelBuilder(placers).Build(level, scene);
            ADD_FAILURE() << "built; expected: " << c.expected;
        } catch (const content::AssetError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.expected));
        }
        // Compared after the throw: an equal count shows that no new root was left behind.
        EXPECT_EQ(scene.RootCount(), roots);
    }
}

}  // namespace
