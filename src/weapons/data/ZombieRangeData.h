#pragma once

#include "characters/RoleData.h"

namespace game {

/// A straight-projectile killer's values.
class ZombieRangeData : public RoleData {
public:
    float range = 50.f;  ///< World units of the aim rays and of a shot.
    float loadBulletSpeed = 0.5f;
    float damage = 10.f;            ///< Hit points of a projectile.
    float coolDownInterval = 0.5f;  ///< Seconds.

    float CoolDownInterval() const override { return coolDownInterval; }
    float Range() const { return range; }
    float LoadBulletSpeed() const { return loadBulletSpeed; }
    float Damage() const { return damage; }
};

}  // namespace game
