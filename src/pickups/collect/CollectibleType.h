#pragma once

#include <cstdint>

namespace game {

/// What a pickup grants.
enum class CollectibleType : int32_t {
    Gold = 0,
    Speed = 1,
    Key = 2,
    Invisible = 3,
    ReduceDetectRange = 4,
    Stealth = 5,
    Shield = 6,
    Letter = 7,
};

}  // namespace game
