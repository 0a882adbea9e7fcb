#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

/// How far a path reaches towards where it was asked to go.
enum class PathStatus : uint8_t {
    Complete = 0,  ///< It ends at the goal.
    Partial = 1,   ///< The goal cannot be reached; it ends at the nearest point that can.
    Invalid = 2,   ///< There is no path.
};

/// What a mesh query found. Without a find, `position` is the no-point marker (infinity on every axis).
struct NavMeshHit {
    Vec3 position{kInfinity};
    /// For a ray, the outward normal of the edge that stopped it; zero otherwise.
    Vec3 normal;
    /// World units from the query's point to `position`.
    float distance = kInfinity;
    bool hit = false;
};

/// The corners of a walk over the mesh, from its start to its end.
struct NavMeshPath {
    std::vector<Vec3> corners;
    PathStatus status = PathStatus::Invalid;
};

/// Queries on the walkable mesh of the loaded level. Without a mesh, sampling and paths find nothing and every ray is
/// blocked where it starts.
class NavMesh {
public:
    /// The mesh point nearest to `point` within `maxDistance` world units; any distance, infinity included.
    static bool SamplePosition(const Vec3& point, float maxDistance, NavMeshHit& hit);
    /// Walks the mesh from `from` towards `to` and answers true when an edge lies between them, or when `from` is not
    /// on the mesh (further from it than an agent's radius). Obstacles that cut no hole are not seen. `hit` is where
    /// the walk stopped, or `to`.
    static bool Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit);
    /// The walk from `from` to `to`; true for a complete or partial path. Reuses the corners' storage.
    static bool CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path);
    /// True while a mesh is loaded.
    static bool Exists();
};

}  // namespace platform
