#pragma once

#include "characters/behaviour/AttackBehaviour.h"

namespace game {

/// A computer gunner stands, turns toward what its gun saw and lets the gun fire.
class GunAttackBehaviour : public AttackBehaviour {
public:
    using AttackBehaviour::AttackBehaviour;

    /// Also stops the agent.
    void OnStart() override;
    /// Also forgets whom the gun shot dead.
    void OnExit() override;
};

}  // namespace game
