#pragma once

#include "pickups/props/IOpenable.h"
#include "platform/scene/Component.h"

namespace game {

/// A door leaf turning on its object's origin, the hinge. Opened, it swings away from the opener and leaves a
/// navigation bridge in its doorway, so that computer characters may walk through; it stays open for the level.
class DoorController : public platform::Component, public IOpenable {
public:
    /// Degrees that the leaf swings.
    static constexpr float kSwingDegrees = 120.f;
    /// Game seconds of the swing.
    static constexpr float kSwingTime = 1.f;
    /// World units from the hinge to the bridge, along the leaf towards where it was hit.
    static constexpr float kBridgeDistance = 1.65f;

    bool IsOpen() const { return isOpen; }
    void OpenDoor(const platform::RayHit& hit) override;

private:
    bool isOpen = false;
};

}  // namespace game
