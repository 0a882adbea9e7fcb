/*
 * Works out from the ray hit which way the leaf must turn, puts a navigation bridge in the doorway
 * and starts the swing. `isOpen` is set at once, so a second look cannot turn the leaf further.
 */
#include "pickups/props/DoorController.h"

#include "core/audio/SoundManager.h"
#include "core/shared/PrefabStorage.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace game {

void DoorController::OpenDoor(const platform::RayHit& hit) {
    if (isOpen) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOpenDoorSound();

    platform::GameObject& door = Node();
    const platform::Vec3 hinge = door.Position();
    const platform::Vec3 offset = platform::WithY(hit.point - hinge, 0.f);
    // Against the normal, so away from the opener. An offset of (1, 0, 0) and a normal of (0, 0,
    // 1) give a push of (0, 0, -1) and the axis (0, 1, 0); a hit from the other side flips the
    // axis.
    const platform::Vec3 push = platform::WithY(-hit.normal, 0.f);
    const platform::Vec3 facing = platform::WithY(hit.normal, 0.f);

    // The bridge is optional: without the storage or its template the door still opens.
    if (const PrefabStorage* storage = PrefabStorage::Instance(); storage && storage->navMeshBridge) {
        const platform::Vec3 at = platform::Vec3(hinge.x, 0.f, hinge.z) + kBridgeDistance * platform::Normalize(offset);
        storage->navMeshBridge.Instantiate(at, platform::LookRotation(facing), door.Parent());
    }

    // Turned on the world side, so the swing is about a world axis whatever the leaf's own tilt.
    const platform::Vec3 axis = platform::Normalize(glm::cross(offset, push));
    const platform::Quat target = platform::AngleAxis(kSwingDegrees, axis) * door.Rotation();
    platform::tween::Rotate(door, target, kSwingTime);
    isOpen = true;
}

}  // namespace game
