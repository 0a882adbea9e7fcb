#pragma once

namespace platform {

class Collider;

/// A component that hears the triggers that its object's colliders touch, and the colliders that touch its object's
/// triggers. The calls come in the fixed step, after the simulation. A trigger hears character controllers and
/// colliders that a rigid body moves; a trigger on a rigid body also hears the static ones.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every fixed step after the entering one while the two still touch.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Also at once when either side is disabled, deactivated or destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

}  // namespace platform
