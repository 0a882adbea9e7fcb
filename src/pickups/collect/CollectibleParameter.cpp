#include "pickups/collect/CollectibleParameter.h"

#include <algorithm>

namespace game {

bool CollectibleParameter::Grants(CollectibleType type) const {
    return std::any_of(resources.begin(), resources.end(),
                       [type](const CollectibleResource& resource) { return resource.collectibleType == type; });
}

}  // namespace game
