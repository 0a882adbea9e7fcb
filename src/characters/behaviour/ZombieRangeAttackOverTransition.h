#pragma once

#include "characters/behaviour/ReachOrTimeTransition.h"

namespace game {

class ZombieRangeAttackBehaviour;

/// Ranged attack to patrol: the target dead or gone, out of the weapon's range, or the attack's time is up.
class ZombieRangeAttackOverTransition : public ReachOrTimeTransition {
public:
    /// Game seconds an attack lasts at most, drawn anew after each time-out.
    static constexpr float kLeastTime = 0.75f;
    static constexpr float kMostTime = 1.5f;

    ZombieRangeAttackOverTransition(ZombieRangeAttackBehaviour& start, CharacterBehaviour& end);

    bool IsConditionFullfilled() override;
};

}  // namespace game
