#pragma once

#include <cstdint>
#include <vector>

namespace game {

enum class Role : int32_t;

/// The role rules: sides, gunners, allies and the random role pools, which grow with the display level.
class EnumUti {
public:
    /// Values 2 to 11.
    static bool IsHuman(Role role) { return int32_t(role) >= 2 && int32_t(role) <= 11; }
    /// Values 4 and 6 to 10.
    static bool IsGunner(Role role) { return int32_t(role) == 4 || (int32_t(role) >= 6 && int32_t(role) <= 10); }
    /// Both or neither human.
    static bool IsAlly(Role role, Role role2) { return IsHuman(role) == IsHuman(role2); }
    /// Takes one role out of the killer bag, which is filled for the display level whenever it runs empty.
    static Role RandomKillerRole();
    /// A role drawn from the human pool of the display level.
    static Role RandomHumanRole();
    /// Empties the killer bag.
    static void ResetKillerRole();
    /// Empties the human pool.
    static void ResetHumanRole();

private:
    struct Pools {
        std::vector<Role> randomKillerRoles;  ///< The killer bag.
        std::vector<Role> randomHumanRoles;   ///< The human pool built last.
    };
    static Pools& GetPools();
};

}  // namespace game
