#pragma once

#include <memory>
#include <vector>

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>

#include "platform/math/Math.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshSurface.h"

namespace platform {

/// The baked mesh with its tiles, its holes, its query and its crowd. It knows nothing of scenes, so that a bake can
/// be fed any triangles.
class NavWorld {
public:
    /// Polygon flag of ground connected to the floor; queries walk only that.
    static constexpr unsigned short kWalkableFlag = 1;
    /// Longest corridor of polygons that a path or a ray walks.
    static constexpr int kMaxPathPolygons = 256;

    NavWorld();
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    /// Bakes from world-space triangles, replacing the mesh, its holes and its crowd. False when nothing is walkable.
    bool Build(const std::vector<Vec3>& vertices, const std::vector<uint32_t>& indices,
               const NavMeshBuildSettings& settings);
    void Clear();
    bool IsBuilt() const { return navMesh != nullptr; }
    const NavMeshBuildSettings& Settings() const { return settings; }

    /// Holes in the mesh, which take effect at the next `ApplyHoles`. Zero means the hole could not be cut.
    dtObstacleRef AddCylinderHole(const Vec3& bottomCenter, float radius, float height);
    dtObstacleRef AddBoxHole(const Vec3& center, const Vec3& halfSize, float yawDegrees);
    void RemoveHole(dtObstacleRef ref);
    /// Rebuilds the tiles that holes changed; true when the mesh changed, which invalidates polygon references.
    bool ApplyHoles();

    bool SamplePosition(const Vec3& point, float maxDistance, NavMeshHit& hit);
    bool Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit);
    bool CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path);

    /// Half the box round a point where the mesh under it is looked for.
    Vec3 PlacementReach() const;
    /// The nearest walkable polygon within a box round `point`; zero when there is none.
    dtPolyRef NearestPolygon(const Vec3& point, const Vec3& halfExtents, Vec3& nearest) const;
    /// Plans a corridor from `startRef` at `start` towards `goal`; the corridor lands in `PathPolygons()`.
    PathStatus PlanCorridor(dtPolyRef startRef, const Vec3& start, const Vec3& goal, Vec3& end, int& count);
    const dtPolyRef* PathPolygons() const { return pathPolygons; }
    /// World units along the straight walk through a corridor.
    float CorridorLength(const Vec3& start, const Vec3& end, const dtPolyRef* corridor, int count);

    dtCrowd& Crowd() { return *crowd; }
    dtNavMeshQuery& Query() { return *query; }
    const dtQueryFilter& Filter() const { return filter; }

private:
    struct Helpers;

    /// Keeps walkable only what links to the floor, so no wall or prop top stands as an island.
    void MarkFloorConnected();
    void MakeCrowd();

    NavMeshBuildSettings settings;
    std::unique_ptr<Helpers> helpers;
    dtTileCache* tileCache = nullptr;
    dtNavMesh* navMesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    dtQueryFilter filter;
    float meshMin[3] = {};
    float meshMax[3] = {};
    dtPolyRef pathPolygons[kMaxPathPolygons] = {};
    float straightPath[kMaxPathPolygons * 3] = {};
    std::vector<dtPolyRef> floodQueue;
};

}  // namespace platform
