/*
 * Looks up a role's name in a table ordered by role value, so a new role needs its name at the
 * matching place.
 */
#include "characters/Role.h"

#include <array>

namespace game {

std::string_view ToString(Role role) {
    static constexpr std::array<std::string_view, kRoleCount> kNames{
        "NextBot", "Green",   "Human",   "Swordsman", "Gunner",       "Batsman", "GunnerB",       "GunnerC",
        "GunnerD", "GunnerE", "GunnerF", "GunnerG",   "RangedZombie", "Monster", "RangedZombieB", "RangedZombieC",
        "ZombieA", "ZombieB", "ZombieC", "ZombieD",   "ZombieE",      "Thrower"};
    // A negative role wraps to a huge index and so fails the same bound check.
    const auto index = size_t(role);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace game
