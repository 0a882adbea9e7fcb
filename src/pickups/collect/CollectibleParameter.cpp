/*
 * Scans a pickup kind's grants for one of a given type; a kind with no grants answers false.
 */
#include "pickups/collect/CollectibleParameter.h"

#include <algorithm>

namespace game {

bool CollectibleParameter::Grants(CollectibleType type) const {
    return std::any_of(containedResourses.begin(), containedResourses.end(),
                       [type](const CollectibleResource& resource) { return resource.collectibleType == type; });
}

}  // namespace game
