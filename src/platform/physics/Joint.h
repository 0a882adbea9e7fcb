#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class Rigidbody;

namespace detail {
struct JointProxy;
class PhysicsWorld;
}  // namespace detail

/// Ties the rigid body on its object to another at a shared point, as a shoulder or knee of a ragdoll: the bodies
/// keep that point together and may turn about it within limits. It takes hold with the two bodies' poses at the time
/// it enters the world.
class Joint : public Component {
public:
    /// The body that this one hangs from; without one the joint holds to the world.
    Ref<Rigidbody> connectedBody;
    /// The shared point, in this object's space.
    Vec3 anchor;
    /// The twist axis, in this object's space; the swing limits lie round it.
    Vec3 axis = kUp;
    /// Degrees of swing away from the axis, and of twist about it.
    float swingLimit = 45.f;
    float twistLimit = 20.f;

private:
    friend class detail::PhysicsWorld;

    void OnEnterWorld() override;
    void OnLeaveWorld() override;

    detail::JointProxy* proxy = nullptr;  ///< Owned by the physics world while the joint is in it.
};

}  // namespace platform
