/*
 * Hands a body over from animation to physics and back. Switching on stores the bones' local
 * poses, frees them and disables the animator; switching off reverses this.
 */
#include "characters/death/RagdollController.h"

#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {
/// Game seconds after the fall before the bones stop moving.
constexpr float kFreezeSeconds = 3.f;
}  // namespace

void RagdollController::Awake() {
    if (!animator) animator = Node().Get<platform::Animator>();
    DefaultLocalPosition = Node().LocalPosition();
    DefaultLocalRotation = Node().LocalRotation();
    // Old and new state are equal here, so the animator is left alone and no pose is restored;
    // only the bones are set up to match.
    SetRagdollActive(active);
}

void RagdollController::SetRagdollActive(bool isActive) {
    // Drops a freeze still pending from an earlier fall. Switched on at 0 s, off at 2 s and on
    // again at 2.5 s, the old one would stop the new fall after half a second.
    StopAllRoutines();
    const bool wasActive = active;
    active = isActive;
    if (isActive) {
        cachedPositions.assign(ragdollRigidbodies.size(), platform::Vec3(0.f));
        cachedRotations.assign(ragdollRigidbodies.size(), platform::Quat(1.f, 0.f, 0.f, 0.f));
        StartRoutine(Freeze());
    }
    for (size_t i = 0; i < ragdollRigidbodies.size(); ++i) {
        platform::Rigidbody& bone = *ragdollRigidbodies[i];
        platform::GameObject& node = bone.Node();
        if (isActive) {
            cachedPositions[i] = node.LocalPosition();
            cachedRotations[i] = node.LocalRotation();
        } else if (wasActive && i < cachedPositions.size()) {
            node.SetLocalPosition(cachedPositions[i]);
            node.SetLocalRotation(cachedRotations[i]);
        }
        bone.SetKinematic(!isActive);
        bone.SetDetectCollisions(isActive);
    }
    if (wasActive != isActive && animator) animator->SetEnabled(!isActive);
}

// `active` stays true after the freeze, so switching off later still restores the stored poses.
platform::Routine RagdollController::Freeze() {
    co_await platform::WaitSeconds(kFreezeSeconds);
    // The fallen body stays where it lies, but stays solid for shots and feet.
    for (const auto& bone : ragdollRigidbodies) {
        if (bone) bone->SetKinematic(true);
    }
}

}  // namespace game
