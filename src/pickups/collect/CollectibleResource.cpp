#include "pickups/collect/CollectibleResource.h"

#include <fmt/format.h>

namespace game {

std::string CollectibleResource::ToString() const {
    // The fields and then the properties that read them, as a grant has always been shown.
    return fmt::format(
        "collectibleType: {0}, amount: {1}, effectiveTime: {2}, maxStack: {3}, CollectibleType: {0}, Amount: {1}, "
        "TimeEffective: {2}, MaxStack: {3}",
        int(collectibleType), amount, effectiveTime, maxStack);
}

}  // namespace game
