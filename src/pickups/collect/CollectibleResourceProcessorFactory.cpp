/*
 * Turns a grant's type into the effect object that carries it out. The caller owns the result and
 * stores it afterwards, so an effect under construction does not find itself in the store.
 */
#include "pickups/collect/CollectibleResourceProcessorFactory.h"

#include "pickups/collect/CollectibleResourceProcessor.h"

namespace game {

std::unique_ptr<CollectibleResourceProcessor> CollectibleResourceProcessorFactory::GetProcessor(
    const CollectibleResource& resource, Collector& collector) {
    switch (resource.collectibleType) {
        case CollectibleType::Gold:
        case CollectibleType::Key:
        case CollectibleType::Letter: return std::make_unique<PlayerResourceProcessor>(resource, collector);
        case CollectibleType::Shield: return std::make_unique<ShieldProcessor>(resource, collector);
        case CollectibleType::Invisible: return std::make_unique<InvisibleResourceProcessor>(resource, collector);
        case CollectibleType::Stealth: return std::make_unique<StealthResourseProcessor>(resource, collector);
        // Speed, ReduceDetectRange and unlisted values get the base class, which touches nothing
        // on the character, so the result is not null for any type.
        default: return std::make_unique<CollectibleResourceProcessor>(resource, collector);
    }
}

}  // namespace game
