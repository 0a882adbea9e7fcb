#pragma once

#include "characters/RoleData.h"

namespace game {

/// A gun's values.
class GunData : public RoleData {
public:
    float range = 50.f;  ///< World units of the aim rays.
    int magazine = 10;   ///< Rounds.
    float loadBulletSpeed = 0.5f;
    float damage = 10.f;            ///< Base hit points; read through `Damage`.
    float accuracy = 1.f;           ///< Recoil strength is its inverse.
    float coolDownInterval = 0.5f;  ///< Seconds.
    bool fireWithScope = false;

    float CoolDownInterval() const override { return coolDownInterval; }
    /// `damage` unchanged while the level's player role is a gunner; otherwise scaled by display level, from 0.2 at
    /// level 1 up by 0.2 every five levels without bound.
    float Damage() const;
    float Range() const { return range; }
    int Magazine() const { return magazine; }
    float LoadBulletSpeed() const { return loadBulletSpeed; }
    float Accuracy() const { return accuracy; }
    bool FireWithScope() const { return fireWithScope; }
};

}  // namespace game
