#pragma once

#include "characters/RoleData.h"

namespace game {

/// A view-cone weapon's values.
class ConeFOVData : public RoleData {
public:
    ConeFOVData() = default;
    ConeFOVData(float fov, float viewDistance, int rayCount)
        : fov(fov), viewDistance(viewDistance), rayCount(rayCount) {}

    float fov = 75.f;               ///< Full opening angle, degrees.
    float viewDistance = 7.f;       ///< World units, before scaling.
    int rayCount = 50;              ///< Rays in the fan.
    float attackRangeScale = 1.f;   ///< How strongly the body's scale stretches the cone.
    float coolDownInterval = 0.5f;  ///< Seconds.
    float damage = 27.f;            ///< Hit points of a bat or sword hit.

    float CoolDownInterval() const override { return coolDownInterval; }
    float Fov() const { return fov; }
    float ViewDistance() const { return viewDistance; }
    int RayCount() const { return rayCount; }
    float AttackRangeScale() const { return attackRangeScale; }
    float Damage() const { return damage; }
};

}  // namespace game
