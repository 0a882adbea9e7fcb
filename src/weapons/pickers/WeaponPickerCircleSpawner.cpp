/*
 * Places weapon pickups at random points of a circle around the spawner, snapped to the navigation
 * mesh.
 */
#include "weapons/pickers/WeaponPickerCircleSpawner.h"

#include "core/shared/Logger.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"

namespace game {

// Compares squared distances, height included, and leaves the edge out: with a radius of 5, a
// point exactly 5 away is not within range.
bool WeaponPickerCircleSpawner::IsWithinRange(const platform::Vec3& point) const {
    return platform::SqrDistance(point, Node().Position()) < radius * radius;
}

WeaponPicker* WeaponPickerCircleSpawner::CreateWeaponPicker() {
    return WeaponPickerSpawner::CreateWeaponPicker(GetRandomPosition(), platform::Quat(1.f, 0.f, 0.f, 0.f));
}

platform::Vec3 WeaponPickerCircleSpawner::GetRandomPosition() {
    // A uniform distance times a point of the unit disc: the points cluster towards the centre.
    const float distance = platform::Random().Range(0.f, radius);
    // With a radius of 4, a drawn distance of 2 and a disc point of length 0.5 land 1 unit from
    // the centre.
    const platform::Vec2 onDisc = platform::Random().InsideUnitCircle();
    const platform::Vec3 point = Node().TransformPoint({distance * onDisc.x, 0.f, distance * onDisc.y});
    platform::NavMeshHit hit;
    if (platform::NavMesh::SamplePosition(point, radius, hit)) return hit.position;
    // No mesh lies within `radius` of the point, so infinity in each component stands in for a
    // position.
    Logger::Log(Node().name, " ", point);
    return platform::Vec3(platform::kInfinity);
}

}  // namespace game
