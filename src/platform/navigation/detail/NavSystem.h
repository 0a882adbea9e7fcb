#pragma once

#include <vector>

#include "platform/navigation/detail/NavWorld.h"

namespace platform {

class NavMeshAgent;
class NavMeshBridge;
class NavMeshObstacle;
class NavMeshSurface;

/// The application's navigation: the surface in force, its baked world, and the agents, obstacles and bridges in the
/// world. Bakes and holes wait until something needs the mesh, so that a whole scene has entered the world first.
class NavSystem {
public:
    static NavSystem& Get();

    NavSystem();
    NavSystem(const NavSystem&) = delete;
    NavSystem& operator=(const NavSystem&) = delete;

    /// The world with its bake and holes up to date; null without a mesh.
    NavWorld* Ready();
    /// The world as it stands, built or not.
    NavWorld& World() { return world; }

    void AddSurface(NavMeshSurface& surface);
    void RemoveSurface(NavMeshSurface& surface);
    void Bake(NavMeshSurface& surface);

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);

    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    /// Its shape, pose or carving changed.
    void ObstacleChanged() { holesPending = true; }

    void AddBridge(NavMeshBridge& bridge);
    void RemoveBridge(NavMeshBridge& bridge);

private:
    void Step();
    /// Forgets every crowd slot and hole, as after a new bake or none.
    void Detach();
    void UpdateHoles();
    bool ShouldCarve(const NavMeshObstacle& obstacle) const;
    void PlaceStandIns(float seconds);

    NavWorld world;
    NavMeshSurface* baked = nullptr;
    std::vector<NavMeshSurface*> surfaces;  ///< In the order of entering; the last is in force.
    std::vector<NavMeshAgent*> agents;      ///< In the order of entering, which is the order of stepping.
    std::vector<NavMeshObstacle*> obstacles;
    std::vector<NavMeshBridge*> bridges;
    std::vector<Vec3> bakeVertices;
    std::vector<uint32_t> bakeIndices;
    bool bakePending = false;
    bool holesPending = false;
};

}  // namespace platform
