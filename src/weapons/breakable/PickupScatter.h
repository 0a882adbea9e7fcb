#pragma once

#include <vector>

#include "platform/math/Math.h"

namespace platform {
class GameObject;
}

namespace game {

class CollectibleParameter;

/// Pickups thrown out of a prop onto a ring around it, starting behind the prop.
class PickupScatter {
public:
    /// World units from the prop to each landing point, and how far that point may lie from the walkable mesh.
    static constexpr float kDistance = 5.f;
    static constexpr float kMeshReach = 15.f;
    /// The pickup's jump onto its point.
    static constexpr float kJumpHeight = 10.f;
    static constexpr int kJumps = 1;
    static constexpr float kJumpSeconds = 1.f;

    /// One pickup of each kind in order, `stepDegrees` apart on the ground plane from the prop's back; a point with
    /// no mesh near is skipped.
    static void Ring(const platform::GameObject& prop, float stepDegrees,
                     const std::vector<const CollectibleParameter*>& kinds);
    /// A pooled pickup of `kind` jumping from `from` onto `target`, added to the level's live pickups. Nothing while a
    /// level loads, for no kind, or for the key once the level's key has been taken.
    static void Drop(const platform::Vec3& from, const CollectibleParameter* kind, const platform::Vec3& target);
};

}  // namespace game
