#pragma once

#include <cstdint>
#include <vector>

#include "characters/CharacterProperty.h"

namespace game::detail {

/// How many characters a level's cast puts on the map, and how many of them are killers.
struct CastPlan {
    /// The cast's amounts, the player included; the `NextBot` amounts are the killers, halved (rounded up) when the
    /// player is one of them.
    static CastPlan Of(const std::vector<CharacterProperty>& cast, bool isKillerPlayer);

    int32_t total = 0;
    int32_t killers = 0;
};

}  // namespace game::detail
