/*
 * Finds walkable points along a circle once, then places pickups on them. Points are computed on
 * waking if a mesh exists, otherwise at the first `Spawn`; `hasPositions` guards against a second
 * pass and protects points set ahead.
 */
#include "pickups/collect/CircleOutlineSpawner.h"

#include "core/util/VectorUlti.h"
#include "pickups/collect/Collectible.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/GameObject.h"

namespace game {

void CircleOutlineSpawner::Awake() {
    if (!collectiblePositions.empty()) hasPositions = true;
    if (platform::NavMesh::Exists()) ComputePositions();
}

void CircleOutlineSpawner::ComputePositions() {
    if (hasPositions) return;
    // Set before the work, so a pass that finds nothing is not repeated either.
    hasPositions = true;
    if (amount <= 0) return;
    const float step = 360.f / float(amount);
    const platform::Vec3 center = Node().Position();
    float angle = startAngle;
    for (int tried = 0; tried < amount; ++tried) {
        // The offset uses world axes, so the spawner's own rotation does not turn the arc.
        const platform::Vec3 point =
            NearestOnMesh(center + VectorUlti::GetVectorFromAngle(angle) * radius, kMeshSearch);
        if (IsFound(point)) collectiblePositions.push_back(point);
        angle += step;
        // With 12 points the step is 30; from 0 to a `maxAngle` of 90 it tries 0, 30, 60 and 90,
        // then stops at 120.
        if (angle > maxAngle) break;
    }
}

void CircleOutlineSpawner::Spawn() {
    // The mesh may have been baked after this spawner woke.
    ComputePositions();
    PlaceAt(collectiblePositions, Node().name, collectibles);
    isSpawned = true;
}

std::vector<platform::Ref<Collectible>> CircleOutlineSpawner::GetCollectible() {
    if (!isSpawned) Spawn();
    return collectibles;
}

}  // namespace game
