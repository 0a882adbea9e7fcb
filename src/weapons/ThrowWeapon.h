#pragma once

#include "weapons/ProjectileWeapon.h"

namespace game {

/// The thrower: throws one projectile in a high arc at the first human its scan found; props start the attack but
/// are never thrown at.
class ThrowWeapon : public ProjectileWeapon {
public:
    using ProjectileWeapon::ProjectileWeapon;

    void OnAttackFrame() override;
    void KillDetectedCharacters();
    void Execute(Character& victim);
};

}  // namespace game
