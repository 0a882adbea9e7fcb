#pragma once

#include <memory>

#include "characters/Role.h"
#include "characters/RoleData.h"
#include "weapons/data/ConeFOVData.h"
#include "weapons/data/GunData.h"
#include "weapons/data/ZombieRangeData.h"

namespace test {

/// Role data of the kind that the role's weapon reads, with default values: none for the plain human, a gun's for the
/// gunners, a projectile's for the ranged killers and a view cone's for the rest.
inline std::shared_ptr<game::RoleData> MakeRoleDataOfKind(game::Role role) {
    switch (role) {
        case game::Role::Human: return std::make_shared<game::EmptyData>();
        case game::Role::Gunner:
        case game::Role::GunnerB:
        case game::Role::GunnerC:
        case game::Role::GunnerD:
        case game::Role::GunnerE:
        case game::Role::GunnerF:
        case game::Role::GunnerG: return std::make_shared<game::GunData>();
        case game::Role::RangedZombie:
        case game::Role::RangedZombieB:
        case game::Role::RangedZombieC:
        case game::Role::Thrower: return std::make_shared<game::ZombieRangeData>();
        default: return std::make_shared<game::ConeFOVData>();
    }
}

}  // namespace test
