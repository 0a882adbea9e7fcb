#pragma once

#include "pickups/collect/CollectibleSpawner.h"

namespace game {

/// Places `amount` pickups at random walkable points of a rectangle round itself.
class RectangleSpawner : public CollectibleSpawner {
public:
    int amount = 1;
    platform::Vec3 size{10.f, 0.f, 10.f};  ///< World units across x and z; y is not read.

    void Spawn() override;
    std::vector<platform::Ref<Collectible>> GetCollectible() override;

private:
    std::vector<platform::Ref<Collectible>> collectibles;
    bool isSpawned = false;
};

}  // namespace game
