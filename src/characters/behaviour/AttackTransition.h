#pragma once

#include "characters/behaviour/Transition.h"

namespace game {

/// To an attack when the weapon says there is something to attack: a prop at once, a character from the first time
/// it is seen.
class AttackTransition : public Transition {
public:
    AttackTransition(CharacterBehaviour& start, CharacterBehaviour& end) : Transition(start, end) {}
    bool IsConditionFullfilled() override;

private:
    float lastTimeFoundTarget = -1.f;  ///< Game time a character target was first seen; -1 while none is.
};

}  // namespace game
