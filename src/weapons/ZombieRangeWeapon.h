#pragma once

#include "weapons/ProjectileWeapon.h"

namespace game {

/// The straight-shot killer weapon: every hit frame sends a projectile along the aim to full range.
class ZombieRangeWeapon : public ProjectileWeapon {
public:
    /// World units per second of the shot.
    static constexpr float kShotSpeed = 70.f;

    using ProjectileWeapon::ProjectileWeapon;

    void OnAttackFrame() override;
    void Shoot();
};

}  // namespace game
