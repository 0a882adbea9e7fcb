#pragma once

#include "characters/behaviour/ReachOrTimeTransition.h"

namespace game {

class GunAttackBehaviour;

/// Gun attack to patrol: an empty magazine, a target gone or out of the gun's range, or the attack's time is up.
class GunAttackOverTransition : public ReachOrTimeTransition {
public:
    /// Game seconds an attack lasts at most, drawn anew after each time-out.
    static constexpr float kLeastTime = 1.8f;
    static constexpr float kMostTime = 2.5f;

    GunAttackOverTransition(GunAttackBehaviour& start, CharacterBehaviour& end);

    bool IsConditionFullfilled() override;
};

}  // namespace game
