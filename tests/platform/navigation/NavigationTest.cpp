#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBridge.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/WorldTest.h"

namespace {

using namespace platform;

constexpr float kFloorSize = 40.f;
constexpr float kWallHeight = 3.f;
/// World units that the mesh may stand above the ground it was baked from.
constexpr float kMeshLift = 0.2f;

float FlatDistance(const Vec3& a, const Vec3& b) {
    return Length(Vec2(a.x - b.x, a.z - b.z));
}

class NavigationTest : public test::WorldTest {
protected:
    /// A solid box whose bottom stands at `base`.
    GameObject& Block(const Vec3& base, const Vec3& size, int layer = 0) {
        GameObject& object = GameObject::Create("block");
        object.SetPosition(base + Vec3(0.f, size.y / 2.f, 0.f));
        object.SetLayer(layer);
        object.Add<BoxCollider>(size);
        return object;
    }

    /// A floor whose top lies at height 0.
    void Floor(float size = kFloorSize) { Block({0.f, -1.f, 0.f}, {size, 1.f, size}); }

    /// A wall along z at x = 0 from `fromZ` to `toZ`.
    GameObject& WallAcross(float fromZ, float toZ) {
        return Block({0.f, 0.f, (fromZ + toZ) / 2.f}, {1.f, kWallHeight, toZ - fromZ});
    }

    NavMeshSurface& Surface(const NavMeshBuildSettings& settings = {}) {
        return GameObject::Create("surface").Add<NavMeshSurface>(settings);
    }

    NavMeshAgent& Agent(const Vec3& position) {
        GameObject& body = GameObject::Create("walker");
        body.SetPosition(position);
        return body.Add<NavMeshAgent>();
    }

    /// Steps until the agent is within `reach` of `goal`, at most `seconds`; answers whether it got there.
    bool WalkUntilNear(NavMeshAgent& agent, const Vec3& goal, float seconds, float reach = 0.5f) {
        for (float t = 0.f; t < seconds; t += kFrameSeconds) {
            if (FlatDistance(agent.Node().Position(), goal) < reach) return true;
            Step();
        }
        return FlatDistance(agent.Node().Position(), goal) < reach;
    }
};

TEST_F(NavigationTest, AgentWalksRoundAWallAndFacesItsWay) {
    Floor();
    WallAcross(-8.f, 8.f);
    Surface();
    NavMeshAgent& agent = Agent({-5.f, 0.f, 0.f});
    const Vec3 goal{5.f, 0.f, 0.f};

    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Complete);
    // Round the end of the wall and back: at least twice the slant from the start to the wall's end.
    EXPECT_GT(agent.RemainingDistance(), 2.f * std::sqrt(5.f * 5.f + 8.f * 8.f));

    bool facedItsWay = false;
    for (float t = 0.f; t < 20.f && FlatDistance(agent.Node().Position(), goal) > 0.5f; t += kFrameSeconds) {
        Step();
        const Vec3 position = agent.Node().Position();
        ASSERT_FALSE(std::abs(position.x) < 0.5f + agent.Radius() - 0.05f && std::abs(position.z) < 8.f)
            << "inside the wall at " << position.x << ", " << position.z;
        const Vec3 velocity = agent.Velocity();
        if (Length(velocity) > 1.f) facedItsWay |= dot(agent.Node().Forward(), Normalize(velocity)) > 0.9f;
    }
    EXPECT_LT(FlatDistance(agent.Node().Position(), goal), 0.5f);
    EXPECT_NEAR(agent.Node().Position().y, 0.f, kMeshLift);
    EXPECT_TRUE(facedItsWay);
    EXPECT_LT(agent.RemainingDistance(), 0.5f);
}

/// The ways in which a closed door's hole opens.
enum class Opening { Disable, Destroy, Bridge, SwingAway };

class DoorTest : public NavigationTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(DoorTest, DoorBlocksUntilItOpens) {
    Floor();
    // A wall right across the floor with a doorway 2 wide in the middle, closed by a door with a carving obstacle.
    WallAcross(-kFloorSize / 2.f, -1.f);
    WallAcross(1.f, kFloorSize / 2.f);
    GameObject& door = Block({0.f, 0.f, 0.f}, {0.3f, 2.5f, 2.f}, 15);
    NavMeshObstacle& obstacle = door.Add<NavMeshObstacle>();
    obstacle.SetSize({0.3f, 2.5f, 2.f});
    obstacle.SetCarving(true);
    Surface();
    NavMeshAgent& agent = Agent({-5.f, 0.f, 0.f});
    const Vec3 goal{5.f, 0.f, 0.f};

    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Partial);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::Raycast({-3.f, 0.f, 0.f}, {3.f, 0.f, 0.f}, hit));
    StepSeconds(4.f);
    EXPECT_LT(agent.Node().Position().x, 0.f);

    switch (GetParam()) {
        case Opening::Disable: obstacle.SetEnabled(false); break;
        case Opening::Destroy: Destroy(obstacle); break;
        case Opening::Bridge: door.CreateChild("bridge").Add<NavMeshBridge>(Vec3(2.f, 2.f, 3.f)); break;
        case Opening::SwingAway: door.SetPosition({0.f, 1.25f, 4.f}); break;
    }
    Step();
    EXPECT_FALSE(NavMesh::Raycast({-3.f, 0.f, 0.f}, {3.f, 0.f, 0.f}, hit));
    // The partial path is planned again by itself once the ground changes.
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Complete);
    EXPECT_TRUE(WalkUntilNear(agent, goal, 10.f));
}

INSTANTIATE_TEST_SUITE_P(Openings, DoorTest,
                         ::testing::Values(Opening::Disable, Opening::Destroy, Opening::Bridge, Opening::SwingAway));

TEST_F(NavigationTest, SamplingFindsTheNearestFloorPointAtAnyDistance) {
    Floor(20.f);
    // A block with a top wide enough to walk on, which no slope or step joins to the floor.
    Block({5.f, 0.f, 5.f}, {6.f, 2.f, 6.f});
    Surface();

    struct Case {
        Vec3 point;
        float maxDistance;
        bool found;
        Vec3 expected;
    };
    const Case cases[] = {
        {{0.f, 1.f, 0.f}, 2.f, true, {0.f, 0.f, 0.f}},
        {{0.f, 1.f, 0.f}, 0.5f, false, {}},
        {{1000.f, 0.f, -3.f}, kInfinity, true, {10.f - 0.5f, 0.f, -3.f}},
        {{1000.f, 0.f, -3.f}, 900.f, false, {}},
        // On the block's top: the nearest walkable point lies on the floor beside it, not on the top.
        {{5.f, 2.f, 5.f}, 1.f, false, {}},
        {{5.f, 2.f, 5.f}, kInfinity, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.point.x << ", " << c.point.y << ", " << c.point.z);
        NavMeshHit hit;
        ASSERT_EQ(NavMesh::SamplePosition(c.point, c.maxDistance, hit), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) {
            EXPECT_EQ(hit.position, Vec3(kInfinity));
            continue;
        }
        EXPECT_NEAR(hit.position.y, 0.f, kMeshLift);
        EXPECT_NEAR(hit.distance, Distance(c.point, hit.position), 1e-3f);
        if (c.point.y == 2.f) {
            EXPECT_GT(hit.distance, 2.f);
        } else {
            EXPECT_NEAR(hit.position.x, c.expected.x, 0.3f);
            EXPECT_NEAR(hit.position.z, c.expected.z, 0.3f);
        }
    }
    NavMeshPath path;
    NavMesh::CalculatePath({-5.f, 0.f, -5.f}, {5.f, 2.f, 5.f}, path);
    EXPECT_NE(path.status, PathStatus::Complete);
}

TEST_F(NavigationTest, MeshRayStopsAtAnEdgeOnly) {
    Floor();
    WallAcross(-5.f, 5.f);
    // Obstacles that cut no hole, as the player or a box that hides someone, are no edge for a mesh ray.
    GameObject& player = GameObject::Create("player");
    player.SetPosition({0.f, 0.f, 10.f});
    player.Add<NavMeshObstacle>().SetShape(ObstacleShape::Cylinder);
    GameObject& prop = GameObject::Create("prop");
    prop.SetPosition({0.f, 0.5f, -10.f});
    prop.Add<NavMeshObstacle>().SetCarving(true);
    Surface();

    struct Case {
        Vec3 from;
        Vec3 to;
        bool blocked;
    };
    const Case cases[] = {
        {{-4.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, true},      // across the wall
        {{-4.f, 0.f, 7.f}, {4.f, 0.f, 7.f}, false},     // past its end
        {{-4.f, 0.f, 10.f}, {4.f, 0.f, 10.f}, false},   // through the player
        {{-4.f, 0.f, -10.f}, {4.f, 0.f, -10.f}, true},  // through the intact prop
        {{0.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, true},       // from inside the wall, off the mesh
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from.x << ", " << c.from.z << " to " << c.to.x << ", "
                                        << c.to.z);
        NavMeshHit hit;
        ASSERT_EQ(NavMesh::Raycast(c.from, c.to, hit), c.blocked);
        EXPECT_EQ(hit.hit, c.blocked);
        if (!c.blocked) {
            EXPECT_EQ(hit.position, c.to);
        }
    }
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::Raycast({-4.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, hit));
    // The walk stops at the edge kept clear of the wall, and the edge faces back along the ray.
    EXPECT_NEAR(hit.position.x, -0.5f - 0.5f, 0.3f);
    EXPECT_LT(hit.normal.x, -0.9f);
}

TEST_F(NavigationTest, OnlySolidStaticCollidersOnTheSurfaceLayersAreBaked) {
    Floor();
    constexpr int kCharacterLayer = 6;
    Block({-6.f, 0.f, 0.f}, {1.f, kWallHeight, 6.f}, kCharacterLayer);
    Block({0.f, 0.f, 0.f}, {1.f, kWallHeight, 6.f}).Get<BoxCollider>()->SetTrigger(true);
    GameObject& walker = Block({6.f, 0.f, 0.f}, {1.f, kWallHeight, 6.f});
    walker.Add<NavMeshAgent>();
    NavMeshBuildSettings settings;
    settings.layers = kAllLayers & ~MaskOf(kCharacterLayer);
    Surface(settings);

    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::Raycast({-9.f, 0.f, 0.f}, {9.f, 0.f, 0.f}, hit));
}

TEST_F(NavigationTest, RemainingDistanceAndPathStatusFollowThePath) {
    Floor();
    // A closed room: a goal inside it can be neared but not reached.
    Block({10.f, 0.f, 6.f}, {6.f, kWallHeight, 1.f});
    Block({10.f, 0.f, 14.f}, {6.f, kWallHeight, 1.f});
    Block({6.5f, 0.f, 10.f}, {1.f, kWallHeight, 9.f});
    Block({13.5f, 0.f, 10.f}, {1.f, kWallHeight, 9.f});
    Surface();
    NavMeshAgent& agent = Agent({-8.f, 0.f, 0.f});

    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0.f);
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Invalid);

    ASSERT_TRUE(agent.SetDestination({2.f, 0.f, 0.f}));
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Complete);
    EXPECT_NEAR(agent.RemainingDistance(), 10.f, 0.2f);
    StepSeconds(1.f);
    const float walked = FlatDistance(agent.Node().Position(), {-8.f, 0.f, 0.f});
    EXPECT_GT(walked, 1.f);
    EXPECT_NEAR(agent.RemainingDistance(), 10.f - walked, 0.2f);

    ASSERT_TRUE(agent.SetDestination({10.f, 0.f, 10.f}));
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Partial);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_GT(FlatDistance(agent.Destination(), {10.f, 0.f, 10.f}), 3.f);

    EXPECT_FALSE(agent.SetDestination({500.f, 0.f, 500.f}));
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Invalid);
    EXPECT_EQ(agent.RemainingDistance(), 0.f);
    EXPECT_FALSE(agent.SetDestination({kInfinity, kInfinity, kInfinity}));

    agent.SetStoppingDistance(3.f);
    ASSERT_TRUE(agent.SetDestination({2.f, 0.f, -6.f}));
    StepSeconds(8.f);
    EXPECT_LE(agent.RemainingDistance(), 3.f);
    EXPECT_GT(agent.RemainingDistance(), 1.5f);
    EXPECT_LT(Length(agent.Velocity()), 0.1f);
    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0.f);
}

TEST_F(NavigationTest, StopHaltsWithoutLosingThePath) {
    Floor();
    Surface();
    NavMeshAgent& agent = Agent({-10.f, 0.f, 0.f});
    const Vec3 goal{10.f, 0.f, 0.f};
    ASSERT_TRUE(agent.SetDestination(goal));
    StepSeconds(1.f);
    agent.Stop();
    EXPECT_TRUE(agent.IsStopped());
    StepSeconds(1.f);
    const Vec3 halted = agent.Node().Position();
    StepSeconds(1.f);
    EXPECT_LT(FlatDistance(agent.Node().Position(), halted), 0.01f);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_GT(agent.RemainingDistance(), 5.f);

    agent.Resume();
    EXPECT_TRUE(WalkUntilNear(agent, goal, 10.f));
}

TEST_F(NavigationTest, WarpMovesOntoTheMeshAndDropsThePath) {
    Floor();
    WallAcross(-5.f, 5.f);
    Surface();
    NavMeshAgent& agent = Agent({-5.f, 0.f, 0.f});
    ASSERT_TRUE(agent.SetDestination({-5.f, 0.f, 15.f}));
    Step();

    ASSERT_TRUE(agent.Warp({5.f, 0.3f, 0.f}));
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0.f);
    EXPECT_LT(FlatDistance(agent.Node().Position(), {5.f, 0.f, 0.f}), 0.01f);
    EXPECT_NEAR(agent.Node().Position().y, 0.f, kMeshLift);
    StepSeconds(0.5f);
    EXPECT_LT(FlatDistance(agent.Node().Position(), {5.f, 0.f, 0.f}), 0.01f);

    // Far from the mesh the warp fails and the agent stays.
    EXPECT_FALSE(agent.Warp({5.f, 0.f, 300.f}));
    EXPECT_LT(FlatDistance(agent.Node().Position(), {5.f, 0.f, 0.f}), 0.01f);

    // A body that someone else carries, as through a teleport hole, takes its agent along, goal and all.
    const Vec3 goal{5.f, 0.f, 15.f};
    ASSERT_TRUE(agent.SetDestination(goal));
    agent.Node().SetPosition({-5.f, 0.f, 10.f});
    Step();
    EXPECT_LT(FlatDistance(agent.NextPosition(), {-5.f, 0.f, 10.f}), 0.5f);
    EXPECT_TRUE(WalkUntilNear(agent, goal, 10.f));

    // Told not to move the body, the agent walks on by itself; told again, it starts from where the body is.
    agent.SetUpdatePosition(false);
    ASSERT_TRUE(agent.SetDestination({5.f, 0.f, -15.f}));
    const Vec3 body = agent.Node().Position();
    StepSeconds(1.f);
    EXPECT_EQ(agent.Node().Position(), body);
    EXPECT_GT(FlatDistance(agent.NextPosition(), body), 2.f);
    agent.SetUpdatePosition(true);
    Step();
    EXPECT_LT(FlatDistance(agent.NextPosition(), body), 0.2f);
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Complete);
}

TEST_F(NavigationTest, AgentsSteerRoundEachOtherAndRoundObstacles) {
    Floor();
    Surface();
    NavMeshAgent& east = Agent({-8.f, 0.f, 0.f});
    NavMeshAgent& west = Agent({8.f, 0.f, 0.05f});
    // A player standing still in the way, kept round by its obstacle alone.
    GameObject& player = GameObject::Create("player");
    player.SetPosition({0.f, 0.f, 6.f});
    NavMeshObstacle& body = player.Add<NavMeshObstacle>();
    body.SetShape(ObstacleShape::Cylinder);
    body.SetRadius(1.f);
    NavMeshAgent& north = Agent({0.f, 0.f, 3.f});
    ASSERT_TRUE(east.SetDestination({8.f, 0.f, 0.f}));
    ASSERT_TRUE(west.SetDestination({-8.f, 0.f, 0.f}));
    ASSERT_TRUE(north.SetDestination({0.f, 0.f, 12.f}));

    float closestPair = kInfinity;
    float closestToPlayer = kInfinity;
    for (float t = 0.f; t < 12.f; t += kFrameSeconds) {
        Step();
        closestPair = std::min(closestPair, FlatDistance(east.Node().Position(), west.Node().Position()));
        closestToPlayer = std::min(closestToPlayer, FlatDistance(north.Node().Position(), player.Position()));
    }
    EXPECT_GT(closestPair, 2.f * 0.5f - 0.1f);
    EXPECT_GT(closestToPlayer, 1.f + 0.5f - 0.15f);
    EXPECT_LT(FlatDistance(east.Node().Position(), {8.f, 0.f, 0.f}), 0.6f);
    EXPECT_LT(FlatDistance(west.Node().Position(), {-8.f, 0.f, 0.f}), 0.6f);
    EXPECT_LT(FlatDistance(north.Node().Position(), {0.f, 0.f, 12.f}), 0.6f);
}

/// Asks for the mesh from its first hook.
class SpawnProbe : public Component {
public:
    bool sampled = false;

private:
    void Awake() override {
        NavMeshHit hit;
        sampled = NavMesh::SamplePosition({0.f, 0.f, 0.f}, 1.f, hit);
    }
};

TEST_F(NavigationTest, LevelMeshExistsBeforeTheLevelsFirstHookAndEndsWithIt) {
    SpawnProbe* probe = nullptr;
    const int level = Scenes().AddToBuild("level", [&](Scene& scene) {
        // The probe comes first, ahead of the ground and the surface.
        probe = &scene.Create("probe").Add<SpawnProbe>();
        scene.Create("floor", {0.f, -0.5f, 0.f}).Add<BoxCollider>(Vec3(20.f, 1.f, 20.f));
        scene.Create("surface").Add<NavMeshSurface>();
    });
    const SceneLoad load = Scenes().Load(level, LoadMode::Single);
    for (int i = 0; i < 5 && !load.IsDone(); ++i) Step();
    ASSERT_TRUE(load.IsDone());
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->sampled);

    Scenes().Load(Scenes().AddToBuild("empty", [](Scene&) {}), LoadMode::Single);
    Step(2);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0.f, 0.f, 0.f}, kInfinity, hit));
}

TEST_F(NavigationTest, LargeMapBakesAndPathsEdgeToEdge) {
    constexpr float kMapSize = 140.f;
    Floor(kMapSize);
    // Rows of walls with gaps, so that a path crosses the whole map in a zigzag.
    for (int row = -6; row <= 6; ++row) {
        const float x = float(row) * 10.f;
        const float gapZ = row % 2 == 0 ? 60.f : -60.f;
        WallAcross(-kMapSize / 2.f, gapZ - 3.f)
            .SetPosition({x, kWallHeight / 2.f, (-kMapSize / 2.f + gapZ - 3.f) / 2.f});
        WallAcross(gapZ + 3.f, kMapSize / 2.f).SetPosition({x, kWallHeight / 2.f, (gapZ + 3.f + kMapSize / 2.f) / 2.f});
    }
    NavMeshSurface& surface = Surface();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-68.f, 0.f, 0.f}, {68.f, 0.f, 0.f}, path));
    EXPECT_EQ(path.status, PathStatus::Complete);
    EXPECT_GT(path.corners.size(), 13u);
    ::testing::Test::RecordProperty("bakeMilliseconds", std::to_string(surface.BakeMilliseconds()));
    std::printf("140x140 map baked in %.1f ms\n", surface.BakeMilliseconds());
}

}  // namespace
