#pragma once

#include "weapons/pickers/WeaponPickerSpawner.h"

namespace game {

/// A spawn area of one point: its node's position, taken as it is.
class WeaponPickerDirectSpawner : public WeaponPickerSpawner {
public:
    bool IsWithinRange(const platform::Vec3& point) const override;
    WeaponPicker* CreateWeaponPicker() override;
    platform::Vec3 GetRandomPosition() override;
};

}  // namespace game
