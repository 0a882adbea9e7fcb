#pragma once

#include <vector>

#include "pickups/collect/CollectibleResource.h"

namespace game {

/// A kind of pickup, also the key of the pickup pool: equal kinds share pooled pickups.
class CollectibleParameter {
public:
    std::vector<CollectibleResource> resources;  ///< Granted in order.
    float firstSpawnDelay = 0.f;                 ///< Game seconds.
    bool isRespawn = false;
    float respawnTime = 0.f;    ///< Game seconds.
    bool isPlayerOnly = false;  ///< Not part of equality.

    bool operator==(const CollectibleParameter& other) const {
        return resources == other.resources && firstSpawnDelay == other.firstSpawnDelay &&
               isRespawn == other.isRespawn && respawnTime == other.respawnTime;
    }
};

}  // namespace game
