#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

class Collectible;
class CollectibleSpawner;

/// The level's pickup spawners.
class CollectibleSpawnerManager : public platform::Component {
public:
    /// The level's pickups, spawner by spawner; entries may be empty.
    std::vector<platform::Ref<Collectible>> GetCollectibles() const;

protected:
    void Awake() override;

private:
    /// On its own object and below it, active when the manager was made.
    std::vector<platform::Ref<CollectibleSpawner>> collectibleSpawners;
};

}  // namespace game
