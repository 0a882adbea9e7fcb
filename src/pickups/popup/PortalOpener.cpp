/*
 * Turns the lid's leaves by tween from delayed routines, which share the time of the last open.
 */
#include "pickups/popup/PortalOpener.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tweens.h"

namespace game {

void PortalOpener::Open(float delay) {
    StartRoutine(OpenAfter(delay));
}

void PortalOpener::Close(float delay) {
    StartRoutine(CloseAfter(delay));
}

bool PortalOpener::IsOpenning() const {
    return openTime >= platform::Time::Now() - lastOpenTime;
}

platform::Routine PortalOpener::OpenAfter(float delay) {
    co_await platform::WaitSeconds(delay);
    // Read before the time is renewed, so a repeated open within the window lengthens it without
    // restarting the turn.
    const bool wasOpening = IsOpenning();
    lastOpenTime = platform::Time::Now();
    if (!wasOpening) TurnLeaves(kLeftOpenAngle, kRightOpenAngle);
}

platform::Routine PortalOpener::CloseAfter(float delay) {
    co_await platform::WaitSeconds(delay);
    // Tested after the delay: with openTime 0.5 and an open at 10.0, a close that falls due at
    // 10.4 is dropped and one at 10.6 turns the leaves back.
    if (!IsOpenning()) TurnLeaves(0.f, 0.f);
}

void PortalOpener::TurnLeaves(float leftZ, float rightZ) {
    for (auto [leaf, z] : {std::pair{leftDoor.Get(), leftZ}, std::pair{rightDoor.Get(), rightZ}}) {
        if (!leaf) continue;
        const platform::Vec3 angles = leaf->LocalEulerAngles();
        platform::tween::LocalRotate(*leaf, {angles.x, angles.y, z}, openTime).SetEase(platform::Ease::OutCubic);
    }
}

}  // namespace game
