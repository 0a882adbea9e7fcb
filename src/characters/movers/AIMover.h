#pragma once

#include "characters/control/MoveBehaviour.h"
#include "core/PlatformTypes.h"
#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

namespace game {

/// A mover of the older machines that walks the body over the navigation mesh by its agent.
class AIMover : public MoveBehaviour {
public:
    explicit AIMover(Character& character);

    platform::NavMeshAgent& NavigationAgent() const { return *navigationAgent; }
    /// Un-stops the agent at the character's speed, records the body's place, collects pickups and steps the weapon.
    void Move() override;

protected:
    /// Un-stops the agent at `speedShare` of the character's speed and records the body's place.
    void Walk(float speedShare);
    /// Collects pickups and steps the weapon.
    void CollectAndStepWeapon();
    /// Sets the body's run animation.
    void SetRun();

    platform::Ref<platform::NavMeshAgent> navigationAgent;
};

}  // namespace game
