#pragma once

#include <memory>

#include "pickups/collect/CollectibleResource.h"

namespace game {

class Collector;
class CollectibleResourceProcessor;

/// Chooses the effect that a grant starts, by its type.
class CollectibleResourceProcessorFactory {
public:
    /// Coins, keys and letters pay the player; the shield, invisibility and stealth have effects of their own; speed
    /// and detection reduction only count while they last. Its construction applies it.
    static std::unique_ptr<CollectibleResourceProcessor> GetProcessor(const CollectibleResource& resource,
                                                                      Collector& collector);
};

}  // namespace game
