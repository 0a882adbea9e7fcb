#pragma once

#include "weapons/pickers/WeaponPickerSpawner.h"

namespace game {

/// A round spawn area about its node; random points gather towards the middle.
class WeaponPickerCircleSpawner : public WeaponPickerSpawner {
public:
    float radius = 10.f;  ///< World units.

    bool IsWithinRange(const platform::Vec3& point) const override;
    WeaponPicker* CreateWeaponPicker() override;
    platform::Vec3 GetRandomPosition() override;
};

}  // namespace game
