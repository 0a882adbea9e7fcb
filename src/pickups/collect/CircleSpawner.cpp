/*
 * Scatters pickups over a disc, drawing a distance and an angle for each and moving the result to
 * the nearest mesh point. `Spawn` returns the earlier pickups before placing new ones, and
 * `GetCollectible` spawns only if that has not yet happened.
 */
#include "pickups/collect/CircleSpawner.h"

#include <limits>

#include "core/shared/Logger.h"
#include "core/util/VectorUlti.h"
#include "pickups/collect/Collectible.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"

namespace game {

void CircleSpawner::Spawn() {
    // Must run before `assign`, which drops the references to the earlier pickups. A negative
    // `amount` counts as 0, as it would otherwise become a huge size.
    ReturnPlaced(collectibles, size_t(std::max(amount, 0)));
    collectibles.assign(size_t(std::max(amount, 0)), {});
    for (size_t i = 0; i < collectibles.size(); ++i) {
        // The distance is drawn evenly, so points crowd the centre: half fall within half the
        // radius, a quarter of the area. Swapping the two draws would change the seeded layout.
        const float distance = platform::Random().Range(0.f, radius);
        const float angle = platform::Random().Range(0.f, 360.f);
        const platform::Vec3 local = VectorUlti::GetVectorFromAngle(angle) * distance;
        const platform::Vec3 tried = Node().TransformPoint(local);
        const platform::Vec3 point = NearestOnMesh(tried, std::numeric_limits<float>::infinity());
        if (!IsFound(point)) {
            Logger::Log(Node().name, " ", tried);
            // The slot stays null and the list keeps its length, so callers must check each entry.
            continue;
        }
        collectibles[i] = Place(point, KindName() + " " + std::to_string(i));
    }
    isSpawned = true;
}

std::vector<platform::Ref<Collectible>> CircleSpawner::GetCollectible() {
    if (!isSpawned) Spawn();
    return collectibles;
}

}  // namespace game
