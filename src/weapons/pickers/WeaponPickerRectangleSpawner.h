#pragma once

#include "weapons/pickers/WeaponPickerSpawner.h"

namespace game {

/// A rectangular spawn area on its node's ground plane; height is ignored.
class WeaponPickerRectangleSpawner : public WeaponPickerSpawner {
public:
    /// World units along the node's own axes; y is unused.
    platform::Vec3 size{10.f, 0.f, 10.f};

    bool IsWithinRange(const platform::Vec3& point) const override;
    WeaponPicker* CreateWeaponPicker() override;
    platform::Vec3 GetRandomPosition() override;
};

}  // namespace game
