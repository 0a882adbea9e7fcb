#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

namespace platform {

/// The measures of the walkers that a mesh is baked for, and the grain of the bake.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;  ///< World units kept clear of walls.
    float agentHeight = 2.f;   ///< World units of headroom needed.
    float maxClimb = 0.4f;     ///< World units of step that can be walked up.
    float maxSlope = 45.f;     ///< Degrees from level of the steepest walkable ground.
    float cellSize = 0.25f;    ///< World units; smaller is finer and slower.
    float cellHeight = 0.1f;   ///< World units.
    /// World height of the level's floor. Only ground connected to it is walkable, so wall and prop tops are not.
    float floorHeight = 0.f;
    /// Layers of the colliders that are baked.
    LayerMask layers = kAllLayers;
};

/// Bakes the walkable mesh of its scene from the scene's solid, static colliders when its object enters the world, so
/// that the level's mesh exists before the level's code runs. Colliders on an object that carries a
/// `NavMeshObstacle` are left to that obstacle, and those that carry a `NavMeshAgent` are left out. One surface is in
/// force at a time: the last that entered.
class NavMeshSurface : public Component {
public:
    explicit NavMeshSurface(const NavMeshBuildSettings& settings = {}) : settings(settings) {}

    const NavMeshBuildSettings& Settings() const { return settings; }
    /// Takes effect at the next bake.
    void SetSettings(const NavMeshBuildSettings& newSettings) { settings = newSettings; }

    /// Bakes again now, from the colliders as they are; nothing while the surface is out of the world.
    void Bake();
    /// Milliseconds that the last bake took.
    float BakeMilliseconds() const { return bakeMilliseconds; }

private:
    friend class NavSystem;

    void OnEnterWorld() override;
    void OnLeaveWorld() override;

    NavMeshBuildSettings settings;
    float bakeMilliseconds = 0.f;
};

}  // namespace platform
