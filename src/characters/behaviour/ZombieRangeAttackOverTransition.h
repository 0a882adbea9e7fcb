#pragma once

#include "characters/behaviour/Transition.h"

namespace game {

class ZombieRangeAttackBehaviour;

/// Ranged attack to patrol: the target dead or gone, out of the weapon's range, or the attack's time is up.
class ZombieRangeAttackOverTransition : public Transition {
public:
    /// Game seconds an attack lasts at most, drawn anew after each time-out.
    static constexpr float kLeastTime = 0.75f;
    static constexpr float kMostTime = 1.5f;

    ZombieRangeAttackOverTransition(ZombieRangeAttackBehaviour& start, CharacterBehaviour& end);

    bool IsConditionFullfilled() override;

    float time = 0.f;  ///< Game seconds left.

private:
    ZombieRangeAttackBehaviour* attack;
};

}  // namespace game
