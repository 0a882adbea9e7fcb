#pragma once

#include <cstdint>

namespace game {

/// Pickup sounds; a value above `NONE` picks the collect clip at value - 1.
enum class TypeSoundIngame : int32_t { NONE = 0, PICK_COIN = 1, COLLECT_SPEED = 2, COLLECT_KEY = 3 };

}  // namespace game
