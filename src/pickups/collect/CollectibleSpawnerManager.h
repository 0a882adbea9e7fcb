#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace game {

class Collectible;

/// The level's pickup spawners.
class CollectibleSpawnerManager : public platform::Component {
public:
    /// The level's pickups; entries may be empty.
    std::vector<platform::Ref<Collectible>> GetCollectibles() const;
};

}  // namespace game
