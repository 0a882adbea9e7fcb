#pragma once

#include "pickups/collect/CollectibleSpawner.h"

namespace game {

/// Places `amount` pickups at random walkable points of a disc round itself.
class CircleSpawner : public CollectibleSpawner {
public:
    int amount = 0;
    float radius = 10.f;  ///< World units.

    void Spawn() override;
    std::vector<platform::Ref<Collectible>> GetCollectible() override;

private:
    std::vector<platform::Ref<Collectible>> collectibles;
    bool isSpawned = false;
};

}  // namespace game
