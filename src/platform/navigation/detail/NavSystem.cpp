#include "platform/navigation/detail/NavSystem.h"

#include <algorithm>
#include <chrono>

#include <recastnavigation/DetourCommon.h>

#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBridge.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace platform {

namespace {

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Boxes that only touch count as overlapping; an empty box overlaps nothing.
bool Overlap(const Bounds& a, const Bounds& b) {
    return !a.IsEmpty() && !b.IsEmpty() && a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y &&
           b.min.y <= a.max.y && a.min.z <= b.max.z && b.min.z <= a.max.z;
}

/// The box round an obstacle's shape in world space.
Bounds ObstacleBounds(const NavMeshObstacle& obstacle) {
    const Vec3 half = obstacle.WorldHalfSize();
    // Half the diagonal covers the shape at any yaw: halves of 3 and 4 give a reach of 5.
    const float reach = std::sqrt(half.x * half.x + half.z * half.z);
    return Bounds::FromCenter(obstacle.WorldCenter(), 2.f * Vec3(reach, half.y, reach));
}

}  // namespace

NavSystem& NavSystem::Get() {
    return AppState<NavSystem>();
}

NavSystem::NavSystem() {
    Application::Current().At(FrameStage::Navigation).Add([this] { Step(); });
}

NavWorld* NavSystem::Ready() {
    if (bakePending && !surfaces.empty()) Bake(*surfaces.back());
    if (!world.IsBuilt()) return nullptr;
    if (holesPending) {
        // Cleared before the work, so that a change reported meanwhile is kept for the next call.
        holesPending = false;
        UpdateHoles();
        if (world.ApplyHoles()) {
            // Rebuilt tiles have new polygon references, so paths are planned again over the new ground.
            for (NavMeshAgent* agent : agents) agent->Replan(world);
        }
    }
    return &world;
}

void NavSystem::AddSurface(NavMeshSurface& surface) {
    surfaces.push_back(&surface);
    // The bake waits for `Ready`, so colliders that enter after the surface but before the first
    // query are still baked.
    bakePending = true;
}

void NavSystem::RemoveSurface(NavMeshSurface& surface) {
    Erase(surfaces, &surface);
    // A surface whose mesh is not in force leaves the world as it is.
    if (baked != &surface) return;
    baked = nullptr;
    // Slots and hole references are dropped before the world they point into is cleared.
    Detach();
    world.Clear();
    // If other surfaces remain, the next `Ready` bakes the one that entered last.
    bakePending = !surfaces.empty();
}

void NavSystem::Bake(NavMeshSurface& surface) {
    const auto start = std::chrono::steady_clock::now();
    // A direct call settles a pending bake too, so `Ready` does not repeat it.
    bakePending = false;
    Detach();
    baked = &surface;
    bakeVertices.clear();
    bakeIndices.clear();
    const NavMeshBuildSettings& settings = surface.Settings();
    if (Scene* scene = surface.Node().GetScene()) {
        for (Collider* collider : scene->FindAll<Collider>()) {
            const GameObject& node = collider->Node();
            if (!collider->IsActiveAndEnabled() || collider->IsTrigger() || !collider->IsStatic()) continue;
            if (!(settings.layers & MaskOf(node.Layer()))) continue;
            // What moves about, or stands for itself in the crowd, is no ground.
            if (node.GetInParent<NavMeshObstacle>() || node.GetInParent<NavMeshAgent>()) continue;
            collider->AppendTriangles(bakeVertices, bakeIndices);
        }
    }
    world.Build(bakeVertices, bakeIndices, settings);
    holesPending = true;
    surface.bakeMilliseconds =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Forgets slots and holes without giving them back, because both callers clear or rebuild the
// world next. Agents lose their goals as well and join again at their next use.
void NavSystem::Detach() {
    for (NavMeshAgent* agent : agents) {
        agent->crowdIndex = -1;
        agent->hasDestination = false;
        agent->status = PathStatus::Invalid;
    }
    for (NavMeshObstacle* obstacle : obstacles) {
        obstacle->carveRef = 0;
        obstacle->crowdIndex = -1;
    }
}

void NavSystem::AddAgent(NavMeshAgent& agent) {
    agents.push_back(&agent);
}

void NavSystem::RemoveAgent(NavMeshAgent& agent) {
    Erase(agents, &agent);
    if (agent.crowdIndex >= 0 && world.IsBuilt()) world.Crowd().removeAgent(agent.crowdIndex);
    agent.crowdIndex = -1;
}

void NavSystem::AddObstacle(NavMeshObstacle& obstacle) {
    obstacles.push_back(&obstacle);
    holesPending = true;
}

void NavSystem::RemoveObstacle(NavMeshObstacle& obstacle) {
    Erase(obstacles, &obstacle);
    if (world.IsBuilt()) {
        if (obstacle.carveRef) world.RemoveHole(obstacle.carveRef);
        if (obstacle.crowdIndex >= 0) world.Crowd().removeAgent(obstacle.crowdIndex);
    }
    // Cleared so that an obstacle that enters again starts without a hole or slot.
    obstacle.carveRef = 0;
    obstacle.crowdIndex = -1;
    // `Ready` calls `ApplyHoles` only with this flag set, and the removal has to go through it.
    holesPending = true;
}

void NavSystem::AddBridge(NavMeshBridge& bridge) {
    bridges.push_back(&bridge);
    holesPending = true;
}

void NavSystem::RemoveBridge(NavMeshBridge& bridge) {
    Erase(bridges, &bridge);
    holesPending = true;
}

// One overlapping bridge is enough to hold the hole back.
bool NavSystem::ShouldCarve(const NavMeshObstacle& obstacle) const {
    if (!obstacle.IsCarving()) return false;
    const Bounds box = ObstacleBounds(obstacle);
    return std::none_of(bridges.begin(), bridges.end(),
                        [&](const NavMeshBridge* bridge) { return Overlap(box, bridge->WorldBounds()); });
}

void NavSystem::UpdateHoles() {
    dtCrowd& crowd = world.Crowd();
    for (NavMeshObstacle* obstacle : obstacles) {
        const bool carve = ShouldCarve(*obstacle);
        if (obstacle->carveRef && (!carve || obstacle->hasMoved)) {
            world.RemoveHole(obstacle->carveRef);
            obstacle->carveRef = 0;
        }
        obstacle->hasMoved = false;
        if (carve && !obstacle->carveRef) {
            const Vec3 center = obstacle->WorldCenter();
            const Vec3 half = obstacle->WorldHalfSize();
            // A box hole is placed by its centre, a cylinder by its base: centre height 1 with
            // half height 1 gives base 0 and height 2.
            obstacle->carveRef = obstacle->Shape() == ObstacleShape::Box
                                     ? world.AddBoxHole(center, half, obstacle->WorldYaw())
                                     : world.AddCylinderHole(center - Vec3(0.f, half.y, 0.f), half.x, 2.f * half.y);
        }
        // An obstacle that cuts no hole stands in the crowd instead, so that agents steer round it.
        const bool standIn = !obstacle->IsCarving();
        if (standIn && obstacle->crowdIndex < 0) {
            dtCrowdAgentParams params{};
            const Vec3 half = obstacle->WorldHalfSize();
            // Crowd agents are round, so a box gets the circle through its corners: halves of 0.6
            // and 0.8 give a radius of 1.
            params.radius =
                obstacle->Shape() == ObstacleShape::Box ? std::sqrt(half.x * half.x + half.z * half.z) : half.x;
            params.height = 2.f * half.y;
            params.collisionQueryRange = params.radius;
            params.pathOptimizationRange = params.radius;
            const Vec3 center = obstacle->WorldCenter();
            obstacle->crowdIndex = crowd.addAgent(&center.x, &params);
        } else if (!standIn && obstacle->crowdIndex >= 0) {
            crowd.removeAgent(obstacle->crowdIndex);
            obstacle->crowdIndex = -1;
        }
    }
}

// Has to run before the crowd's update, so that agents steer by where the obstacles are in this
// frame.
void NavSystem::PlaceStandIns(float seconds) {
    dtCrowd& crowd = world.Crowd();
    for (NavMeshObstacle* obstacle : obstacles) {
        if (obstacle->crowdIndex < 0) continue;
        dtCrowdAgent& standIn = *crowd.getEditableAgent(obstacle->crowdIndex);
        const Vec3 center = obstacle->WorldCenter();
        // The search starts at the foot of the shape, as the middle of a tall one may be too far
        // from the ground.
        const Vec3 base = center - Vec3(0.f, obstacle->WorldHalfSize().y, 0.f);
        Vec3 onMesh;
        const dtPolyRef ref = world.NearestPolygon(base, world.PlacementReach(), onMesh);
        if (!ref) {
            standIn.state = DT_CROWDAGENT_STATE_INVALID;
            continue;
        }
        // Its velocity lets agents steer round where it is going, not only where it is.
        const Vec3 velocity = standIn.state == DT_CROWDAGENT_STATE_WALKING && seconds > 0.f
                                  ? (onMesh - obstacle->standInPosition) / seconds
                                  : Vec3();
        obstacle->standInPosition = onMesh;
        standIn.state = DT_CROWDAGENT_STATE_WALKING;
        standIn.corridor.reset(ref, &onMesh.x);
        dtVcopy(standIn.npos, &onMesh.x);
        dtVcopy(standIn.vel, &velocity.x);
        dtVset(standIn.dvel, 0.f, 0.f, 0.f);
    }
}

void NavSystem::Step() {
    NavWorld* ready = Ready();
    if (!ready) return;
    const float seconds = Time::Delta();
    for (NavMeshAgent* agent : agents) agent->BeforeStep(world);
    PlaceStandIns(seconds);
    // While time stands still the crowd is not updated, but agents still follow bodies that were
    // moved and still write their positions.
    if (seconds > 0.f) world.Crowd().update(seconds, nullptr);
    for (NavMeshAgent* agent : agents) agent->AfterStep(world, seconds);
}

}  // namespace platform
