#pragma once

#include "characters/behaviour/AttackBehaviour.h"

namespace game {

/// A ranged killer turns toward its target while it walks on along its last path, and lets its weapon fire.
class ZombieRangeAttackBehaviour : public AttackBehaviour {
public:
    using AttackBehaviour::AttackBehaviour;
};

}  // namespace game
