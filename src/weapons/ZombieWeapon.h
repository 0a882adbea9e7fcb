#pragma once

#include "weapons/ConeFOVWeapon.h"

namespace game {

/// The killers' melee weapon: kills a human in reach outright.
class ZombieWeapon : public ConeFOVWeapon {
public:
    /// Real seconds a killer stands after killing the player.
    static constexpr float kStandAfterPlayerKill = 0.6f;
    /// Size of the blood splash of a kill.
    static constexpr float kBloodSize = 0.5f;

    using ConeFOVWeapon::ConeFOVWeapon;

    bool CanKill(Character& victim) override;
    void Execute(Character& victim) override;
    /// The first other living body in reach; two `NextBot`s leave each other alone.
    AttackType ShouldAIAttack() override;
};

}  // namespace game
