#pragma once

#include <cstdint>

namespace game {

/// A weapon's answer whether a computer character should attack.
enum class AttackType : int32_t { SHOULD_NOT_ATTACK = 0, ATTACK_CHARACTER = 1, BREAK_OBJECT = 2 };

}  // namespace game
