#pragma once

#include "characters/behaviour/Transition.h"

namespace game {

/// Out of hiding once nothing stands between this character's eyes and the player's.
class NotSeenOverTransition : public Transition {
public:
    NotSeenOverTransition(CharacterBehaviour& start, CharacterBehaviour& end) : Transition(start, end) {}
    bool IsConditionFullfilled() override;
};

}  // namespace game
