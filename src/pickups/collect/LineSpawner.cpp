/*
 * Spaces points evenly between two ends, looks up the nearest mesh point for each and places
 * pickups on those found. The points are computed once, on waking if a mesh exists or else at the
 * first spawn, and reused by later spawns.
 */
#include "pickups/collect/LineSpawner.h"

#include <cmath>

#include "pickups/collect/Collectible.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/GameObject.h"

namespace game {

void LineSpawner::Awake() {
    if (platform::NavMesh::Exists()) ComputePositions();
}

void LineSpawner::ComputePositions() {
    if (hasPositions || !startPoint || !endPoint) return;
    hasPositions = true;
    const platform::Vec3 start = startPoint->Position();
    const platform::Vec3 end = endPoint->Position();
    // Five points over 20 units give a step of 5. An amount of 1 divides by zero, which the check
    // below turns away.
    const float step = platform::Distance(start, end) / float(amount - 1);
    // One point has no step: nothing is placed.
    if (!std::isfinite(step) || amount < 2) return;
    const platform::Vec3 direction = platform::Normalize(end - start);
    for (int i = 0; i < amount; ++i) {
        const platform::Vec3 point = NearestOnMesh(start + direction * (step * float(i)), step);
        if (IsFound(point)) collectiblePositions.push_back(point);
    }
}

void LineSpawner::Spawn() {
    // The mesh may have been baked after this spawner woke.
    ComputePositions();
    PlaceAt(collectiblePositions, KindName(), collectibles);
    isSpawned = true;
}

std::vector<platform::Ref<Collectible>> LineSpawner::GetCollectible() {
    if (!isSpawned) Spawn();
    return collectibles;
}

}  // namespace game
