#pragma once

#include "pickups/props/IOpenable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

/// A closet whose two leaves swing apart about the world's up axis when the player opens it; it stays open.
class ClosetController : public platform::Component, public IOpenable {
public:
    /// Degrees that each leaf turns, A one way and B the other.
    static constexpr float kLeafDegrees = 125.f;
    /// Game seconds of the turn.
    static constexpr float kOpenTime = 1.f;

    platform::Ref<platform::GameObject> RotorA;
    platform::Ref<platform::GameObject> RotorB;

    bool IsOpen() const { return isOpen; }
    void OpenDoor(const platform::RayHit& hit) override;

private:
    bool isOpen = false;
};

}  // namespace game
