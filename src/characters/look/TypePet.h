#pragma once

#include <cstdint>

namespace game {

/// Pet ids; `PrefabStorage` holds one template per value.
enum class TypePet : int32_t { CHICKEN = 0, HORSE = 1, MOUSE = 2, PENGUIN = 3, RABBIT = 4, SHEEP = 5 };

inline constexpr int32_t kPetCount = 6;

}  // namespace game
