#pragma once

#include <cstdint>

namespace game {

/// How far a body has turned into a zombie.
enum class ZombieState : int32_t { Human = 0, Transforming = 1, GettingUp = 2, Zombie = 3 };

}  // namespace game
