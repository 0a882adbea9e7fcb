#pragma once

#include <string>

#include "pickups/collect/CollectibleType.h"

namespace game {

/// One grant of a pickup. Equal grants (type, amount and stack limit; not the duration) share one stack.
struct CollectibleResource {
    CollectibleType collectibleType = CollectibleType::Gold;
    float amount = 1.f;
    float effectiveTime = -1.f;  ///< Seconds; negative or infinite never expires.
    int maxStack = 0;            ///< 0 or less: unlimited.

    bool operator==(const CollectibleResource& other) const {
        return collectibleType == other.collectibleType && amount == other.amount && maxStack == other.maxStack;
    }

    CollectibleType GetCollectibleType() const { return collectibleType; }
    float Amount() const { return amount; }
    float TimeEffective() const { return effectiveTime; }
    int MaxStack() const { return maxStack; }

    /// Each field and each property by name with its value: "collectibleType: 1, amount: 2, ...".
    std::string ToString() const;
};

}  // namespace game
