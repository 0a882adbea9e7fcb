#pragma once

#include "characters/behaviour/Transition.h"

namespace game {

/// Out of an attack once the character is no longer attacking.
class AttackOverTransition : public Transition {
public:
    AttackOverTransition(CharacterBehaviour& start, CharacterBehaviour& end) : Transition(start, end) {}
    bool IsConditionFullfilled() override;
};

}  // namespace game
