#pragma once

#include "pickups/collect/CollectibleResource.h"

namespace game {

class Character;

/// A character's store of pickups and timed effects.
class Collector {
public:
    explicit Collector(Character& character) : character(&character) {}
    virtual ~Collector() = default;
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    /// Takes the pickups within reach; called from every movement step.
    void Collect();
    void AddResource(const CollectibleResource& resource);
    /// The total of that type in force.
    float GetResource(CollectibleType type) const;
    void RemoveResource(const CollectibleResource& resource);
    /// Ends every effect and empties the store.
    void Reset();

private:
    Character* character;
};

}  // namespace game
