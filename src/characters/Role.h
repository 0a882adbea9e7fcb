#pragma once

#include <cstdint>
#include <string_view>

namespace game {

/// A character's role. Humans are 2 to 11, killers 0, 1 and 12 to 21; every per-role table is indexed by the value.
enum class Role : int32_t {
    NextBot = 0,
    Green = 1,
    Human = 2,  ///< Unarmed.
    Swordsman = 3,
    Gunner = 4,
    Batsman = 5,
    GunnerB = 6,
    GunnerC = 7,
    GunnerD = 8,
    GunnerE = 9,
    GunnerF = 10,
    GunnerG = 11,
    RangedZombie = 12,
    Monster = 13,
    RangedZombieB = 14,
    RangedZombieC = 15,
    ZombieA = 16,
    ZombieB = 17,
    ZombieC = 18,
    ZombieD = 19,
    ZombieE = 20,
    Thrower = 21,
};

/// Number of role values.
inline constexpr int32_t kRoleCount = 22;

/// The member's name; empty for a value outside the enumeration.
std::string_view ToString(Role role);

}  // namespace game
