#pragma once

#include <cstdint>

namespace game {

/// What the top bar refreshes when the player's currencies change.
enum class TypeItem : int32_t { Coin = 0, Key = 1 };

}  // namespace game
