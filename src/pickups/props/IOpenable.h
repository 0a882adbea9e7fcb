#pragma once

#include "platform/physics/Physics.h"

namespace game {

/// A prop that the player opens by looking at it up close.
class IOpenable {
public:
    /// `hit` is where the player's view ray met the prop, with the surface's normal towards the player.
    virtual void OpenDoor(const platform::RayHit& hit) = 0;

protected:
    ~IOpenable() = default;
};

}  // namespace game
