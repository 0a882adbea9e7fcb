/*
 * Listens to the parent character's role event and, when it fires for the player, casts a ray from
 * the camera that meets the door layer alone. The prop that owns the collider is told to open on
 * every such hit; doors and closets ignore the repeats themselves.
 */
#include "pickups/props/DoorOpener.h"

#include "characters/Character.h"
#include "core/Layers.h"
#include "core/camera/PerspectiveCamera.h"
#include "pickups/props/IOpenable.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layer.h"

namespace game {

void DoorOpener::Start() {
    character = Node().GetInParent<Character>();
    if (character) character->OnDoRole.Add(this, &DoorOpener::Look);
}

void DoorOpener::OnDestroy() {
    if (Character* owner = character.Get()) owner->OnDoRole.Remove(this);
}

void DoorOpener::Look() {
    Character* owner = character.Get();
    if (!owner || !owner->IsPlayer()) return;
    const PerspectiveCamera* view = owner->GetPerspectiveCamera();
    if (!view) return;
    const platform::Transform& eye = view->GetCameraTransform();
    // A miss stores an empty hit, so `LastHit` forgets the prop once the player looks away.
    hit = platform::Physics::Raycast(eye.Position(), eye.Forward(), kReach, platform::MaskOf(layers::kDoor));
    if (!hit || !hit->collider) return;
    // The collider may sit on a child of the prop, hence the search upwards.
    if (IOpenable* openable = hit->collider->Node().GetInParent<IOpenable>()) openable->OpenDoor(*hit);
}

}  // namespace game
