#pragma once

#include "pickups/collect/CollectibleSpawner.h"

namespace game {

/// Places one pickup on each walkable point of `amount` evenly spaced along a line, both ends included. It needs an
/// `amount` of 2 or more.
class LineSpawner : public CollectibleSpawner {
public:
    int amount = 5;
    platform::Ref<platform::GameObject> startPoint;
    platform::Ref<platform::GameObject> endPoint;
    /// Computed on waking when both ends are set.
    std::vector<platform::Vec3> collectiblePositions;

    void Spawn() override;
    std::vector<platform::Ref<Collectible>> GetCollectible() override;

protected:
    void Awake() override;

private:
    void ComputePositions();

    std::vector<platform::Ref<Collectible>> collectibles;
    bool hasPositions = false;
    bool isSpawned = false;
};

}  // namespace game
