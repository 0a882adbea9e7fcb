#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "pickups/collect/CollectibleResource.h"
#include "platform/scene/Layer.h"

namespace game {

class Character;
class CollectibleResourceProcessor;

/// A character's store of pickups and timed effects.
class Collector {
public:
    /// Most pickups one reach query considers.
    static constexpr size_t kMaxReachColliders = 10;
    /// World units beyond the character controller's radius within which pickups are taken.
    static constexpr float kPlayerReach = 1.5f;
    static constexpr float kOtherReach = 1.f;

    explicit Collector(Character& character);
    virtual ~Collector();
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    Character& GetCharacter() const { return *character; }
    /// Takes the pickups within reach; called from every movement step.
    void Collect();
    /// Starts one effect of a grant; false when its full stack refuses it.
    bool AddResource(const CollectibleResource& resource);
    /// The total of that type in force.
    float GetResource(CollectibleType type) const;
    /// Ends every effect of that grant; false when the store never held it.
    bool RemoveResource(const CollectibleResource& resource);
    /// Ends every effect of every grant of that type.
    bool RemoveResource(CollectibleType type);
    /// Ends every effect and empties the store.
    void Reset();
    /// `maxStack` is above 0 and the grant's stack holds that many effects.
    bool IsFullStack(const CollectibleResource& resource) const;

    using Stack = std::vector<std::unique_ptr<CollectibleResourceProcessor>>;
    /// The grant's effects, oldest first; null when the store never held it.
    const Stack* GetProcessors(const CollectibleResource& resource) const;

private:
    Stack& Processors(const CollectibleResource& resource);
    static void ClearStack(Stack& stack);

    Character* character;
    /// The layer "Collectibles", which the reach query looks in.
    platform::LayerMask collectibleLayerMask;
    /// One stack per distinct grant, in the order first taken; equal grants share one.
    mutable std::vector<std::pair<CollectibleResource, Stack>> collectibles;
};

}  // namespace game
