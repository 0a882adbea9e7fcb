#pragma once

namespace game {

/// A view cone's shape as a data asset of its own; the cone weapons read their role data instead.
class ConeFOVWeaponData {
public:
    ConeFOVWeaponData() = default;
    ConeFOVWeaponData(float fov, float viewDistance, int rayCount)
        : fov(fov), viewDistance(viewDistance), rayCount(rayCount) {}

    float fov = 75.f;              ///< Full opening angle, degrees.
    float viewDistance = 7.f;      ///< World units, before scaling.
    int rayCount = 50;             ///< Rays in the fan.
    float attackRangeScale = 1.f;  ///< How strongly the body's scale stretches the cone.
};

}  // namespace game
