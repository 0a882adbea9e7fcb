/*
 * Draws random points in a flat rectangle in the spawner's local space, looks up the nearest mesh
 * point and places a pickup at each one found. A new spawn replaces the earlier set, and asking
 * for the pickups spawns first if that has not happened yet.
 */
#include "pickups/collect/RectangleSpawner.h"

#include <limits>

#include "core/shared/Logger.h"
#include "pickups/collect/Collectible.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"

namespace game {

void RectangleSpawner::Spawn() {
    ReturnPlaced(collectibles, size_t(std::max(amount, 0)));
    collectibles.assign(size_t(std::max(amount, 0)), {});
    for (size_t i = 0; i < collectibles.size(); ++i) {
        const float x = platform::Random().Range(-size.x / 2.f, size.x / 2.f);
        const float z = platform::Random().Range(-size.z / 2.f, size.z / 2.f);
        const platform::Vec3 point =
            NearestOnMesh(Node().TransformPoint({x, 0.f, z}), std::numeric_limits<float>::infinity());
        if (!IsFound(point)) {
            Logger::Log(KindName(), " ", Node().Position());
            // The slot stays an empty reference, so callers must expect nulls; later indices still
            // match the numbers in the pickups' names.
            continue;
        }
        collectibles[i] = Place(point, KindName() + " " + std::to_string(i));
    }
    isSpawned = true;
}

std::vector<platform::Ref<Collectible>> RectangleSpawner::GetCollectible() {
    if (!isSpawned) Spawn();
    return collectibles;
}

}  // namespace game
