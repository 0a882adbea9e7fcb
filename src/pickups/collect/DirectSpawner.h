#pragma once

#include "pickups/collect/CollectibleSpawner.h"

namespace game {

/// Places one pickup exactly where it stands.
class DirectSpawner : public CollectibleSpawner {
public:
    void Spawn() override;
    std::vector<platform::Ref<Collectible>> GetCollectible() override;

private:
    platform::Ref<Collectible> collectible;
};

}  // namespace game
