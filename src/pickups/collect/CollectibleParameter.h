#pragma once

#include <string>
#include <vector>

#include "pickups/collect/CollectibleResource.h"

namespace game {

/// A kind of pickup, also the key of the pickup pool: equal kinds share pooled pickups.
class CollectibleParameter {
public:
    std::string name;                            ///< The asset's name; not part of equality.
    std::vector<CollectibleResource> resources;  ///< Granted in order.
    float firstSpawnDelay = 0.f;                 ///< Game seconds.
    bool isRespawn = false;
    float respawnTime = 5.f;    ///< Game seconds.
    bool isPlayerOnly = false;  ///< Not part of equality.

    bool operator==(const CollectibleParameter& other) const {
        return resources == other.resources && firstSpawnDelay == other.firstSpawnDelay &&
               isRespawn == other.isRespawn && respawnTime == other.respawnTime;
    }

    const std::vector<CollectibleResource>& Resources() const { return resources; }
    bool CanRespawn() const { return isRespawn; }
    float RespawnTime() const { return respawnTime; }
    float DelayFirstSpawnTime() const { return firstSpawnDelay; }
    bool IsOnlyPlayer() const { return isPlayerOnly; }

    /// Any grant of that type.
    bool Grants(CollectibleType type) const;
    bool IsKeyCollectible() const { return Grants(CollectibleType::Key); }
    bool IsLetterCollectible() const { return Grants(CollectibleType::Letter); }
    /// "name (CollectibleParameter)", as logs and errors name the kind.
    std::string ToString() const { return name + " (CollectibleParameter)"; }
};

}  // namespace game
