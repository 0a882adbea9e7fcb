#pragma once

#include "characters/behaviour/Transition.h"

namespace game {

class AIPanic;

/// Out of a flight once there is no chaser, or the run is all but done.
class PanicOverTransition : public Transition {
public:
    PanicOverTransition(AIPanic& start, CharacterBehaviour& end);
    bool IsConditionFullfilled() override;

private:
    AIPanic* panic;
};

}  // namespace game
