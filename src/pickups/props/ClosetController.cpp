/*
 * The first call plays the sound, starts both leaves turning and sets `isOpen`, which turns later
 * calls away even while the leaves still move.
 */
#include "pickups/props/ClosetController.h"

#include "core/audio/SoundManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

void Swing(platform::GameObject* leaf, float degrees, float seconds) {
    if (!leaf) return;
    // The turn stands left of the current rotation, which makes the axis the world's and not the
    // leaf's.
    platform::tween::Rotate(*leaf, platform::AngleAxis(degrees, platform::kUp) * leaf->Rotation(), seconds);
}

}  // namespace

void ClosetController::OpenDoor(const platform::RayHit&) {
    if (isOpen) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOpenDoorSound();
    Swing(RotorA.Get(), kLeafDegrees, kOpenTime);
    Swing(RotorB.Get(), -kLeafDegrees, kOpenTime);
    isOpen = true;
}

}  // namespace game
