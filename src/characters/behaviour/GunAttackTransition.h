#pragma once

#include "characters/behaviour/Transition.h"

namespace game {

class GunAttackBehaviour;

/// Patrol to gun attack: on one frame in ten, with the gunner's own phase, the gun's look-around found a body or a
/// prop, which becomes the attack's target.
class GunAttackTransition : public Transition {
public:
    /// Frames between two looks.
    static constexpr int kLookEvery = 10;

    GunAttackTransition(CharacterBehaviour& start, GunAttackBehaviour& end);

    bool IsConditionFullfilled() override;

    int updateFrame = 0;  ///< The frame phase of the look, 0 to 9.

private:
    GunAttackBehaviour* attack;
};

}  // namespace game
