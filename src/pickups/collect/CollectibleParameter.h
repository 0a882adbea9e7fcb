#pragma once

#include <string>
#include <vector>

#include "pickups/collect/CollectibleResource.h"

namespace game {

/// A kind of pickup, also the key of the pickup pool: equal kinds share pooled pickups.
class CollectibleParameter {
public:
    std::string name;                                     ///< The asset's name; not part of equality.
    std::vector<CollectibleResource> containedResourses;  ///< Granted in order.
    float delayFirstSpawnTime = 0.f;                      ///< Game seconds.
    bool canRespawn = false;
    float respawnTime = 5.f;    ///< Game seconds.
    bool isOnlyPlayer = false;  ///< Not part of equality.

    bool operator==(const CollectibleParameter& other) const {
        return containedResourses == other.containedResourses && delayFirstSpawnTime == other.delayFirstSpawnTime &&
               canRespawn == other.canRespawn && respawnTime == other.respawnTime;
    }

    const std::vector<CollectibleResource>& Resources() const { return containedResourses; }
    bool CanRespawn() const { return canRespawn; }
    float RespawnTime() const { return respawnTime; }
    float DelayFirstSpawnTime() const { return delayFirstSpawnTime; }
    bool IsOnlyPlayer() const { return isOnlyPlayer; }

    /// Any grant of that type.
    bool Grants(CollectibleType type) const;
    bool IsKeyCollectible() const { return Grants(CollectibleType::Key); }
    bool IsLetterCollectible() const { return Grants(CollectibleType::Letter); }
    /// "name (CollectibleParameter)", as logs and errors name the kind.
    std::string ToString() const { return name + " (CollectibleParameter)"; }
};

}  // namespace game
