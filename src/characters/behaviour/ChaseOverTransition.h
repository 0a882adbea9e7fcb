#pragma once

#include "characters/behaviour/Transition.h"

namespace game {

class ChaseTarget;

/// Chase back to patrol: the target is gone, obstructed or out of range for long enough.
class ChaseOverTransition : public Transition {
public:
    ChaseOverTransition(CharacterBehaviour& start, CharacterBehaviour& end);
    bool IsConditionFullfilled() override;

private:
    int updateFrame = 0;              ///< The frame phase of the costly test, 0 to 2.
    float timeObstruct = 0.f;         ///< Game seconds.
    float obstructCheckOver = 0.f;    ///< Game seconds, drawn in [0.75, 1.5].
    float timeOutOfRange = 0.f;       ///< Game seconds.
    float outOfRangeCheckOver = 0.f;  ///< Game seconds, drawn in [0.75, 1.5].
    ChaseTarget* chaser;
};

}  // namespace game
