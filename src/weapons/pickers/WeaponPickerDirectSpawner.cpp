/*
 * Keeps its area to the node's exact position: IsWithinRange accepts no other point, so when that
 * point is blocked the search finds nothing and no pickup is made beside it.
 */
#include "weapons/pickers/WeaponPickerDirectSpawner.h"

#include "platform/scene/GameObject.h"

namespace game {

bool WeaponPickerDirectSpawner::IsWithinRange(const platform::Vec3& point) const {
    return point == Node().Position();
}

WeaponPicker* WeaponPickerDirectSpawner::CreateWeaponPicker() {
    return WeaponPickerSpawner::CreateWeaponPicker(Node().Position(), platform::Quat(1.f, 0.f, 0.f, 0.f));
}

platform::Vec3 WeaponPickerDirectSpawner::GetRandomPosition() {
    return Node().Position();
}

}  // namespace game
