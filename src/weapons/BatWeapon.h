#pragma once

#include "weapons/ConeFOVWeapon.h"

namespace game {

/// A human's melee weapon: damages the killers in reach.
class BatWeapon : public ConeFOVWeapon {
public:
    using ConeFOVWeapon::ConeFOVWeapon;

    void Execute(Character& victim) override;
};

}  // namespace game
