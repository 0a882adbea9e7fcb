#pragma once

#include <cstdint>
#include <vector>

namespace game {

enum class Role : int32_t;

/// The role rules: sides, gunners, allies and the random role pools, which grow with the display level.
class EnumUti {
public:
    /// Values 2 to 11.
    static bool IsHuman(Role role);
    /// Values 4 and 6 to 10.
    static bool IsGunner(Role role);
    /// Both or neither human.
    static bool IsAlly(Role role, Role role2);
    static Role RandomKillerRole();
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
