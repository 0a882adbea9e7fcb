#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

class Collectible;
class CollectibleParameter;

/// A component that places pickups of one kind from the pool.
class CollectibleSpawner : public platform::Component {
public:
    std::shared_ptr<CollectibleParameter> collectibleParameter;

    /// Returns the pickups it placed before to the pool and places anew.
    virtual void Spawn() = 0;
    /// The pickups it placed; the first call places them. Entries may be empty.
    virtual std::vector<platform::Ref<Collectible>> GetCollectible() = 0;
};

}  // namespace game
