/*
 * Spawns over a rectangle that turns with its node: points are drawn and tested in the node's
 * local space, then moved onto the walkable mesh. A draw that finds no mesh becomes the no-point
 * marker, which the base class turns into no pickup.
 */
#include "weapons/pickers/WeaponPickerRectangleSpawner.h"

#include <cmath>

#include "core/shared/Logger.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"

namespace game {

bool WeaponPickerRectangleSpawner::IsWithinRange(const platform::Vec3& point) const {
    const platform::Vec3 local = Node().InverseTransformPoint(point);
    // The borders are outside: with a size of 10 a local x of 4.9 passes and 5 does not.
    return std::abs(local.x) < size.x / 2.f && std::abs(local.z) < size.z / 2.f;
}

WeaponPicker* WeaponPickerRectangleSpawner::CreateWeaponPicker() {
    return WeaponPickerSpawner::CreateWeaponPicker(GetRandomPosition(), platform::Quat(1.f, 0.f, 0.f, 0.f));
}

platform::Vec3 WeaponPickerRectangleSpawner::GetRandomPosition() {
    const float x = platform::Random().Range(-size.x / 2.f, size.x / 2.f);
    const float z = platform::Random().Range(-size.z / 2.f, size.z / 2.f);
    const platform::Vec3 point = Node().TransformPoint({x, 0.f, z});
    platform::NavMeshHit hit;
    // The reach is the length of `size`, about 14.1 units for the default 10 by 10.
    if (platform::NavMesh::SamplePosition(point, platform::Length(size), hit)) return hit.position;
    Logger::Log(Node().name, " failed to random position ", Node().Position());
    return platform::Vec3(platform::kInfinity);
}

}  // namespace game
