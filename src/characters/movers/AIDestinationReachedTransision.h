#pragma once

#include "characters/behaviour/Transition.h"

namespace game {

/// Holds once the start mover's agent has less than half a world unit of path left.
class AIDestinationReachedTransision : public Transition {
public:
    AIDestinationReachedTransision(CharacterBehaviour& start, CharacterBehaviour& end) : Transition(start, end) {}
    bool IsConditionFullfilled() override;
};

}  // namespace game
