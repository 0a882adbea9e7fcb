#pragma once

#include "characters/behaviour/Transition.h"

namespace game {

class AIDodger;

/// Out of a side step once it has been chosen and walked.
class DodgeEndTransition : public Transition {
public:
    DodgeEndTransition(AIDodger& start, CharacterBehaviour& end);
    bool IsConditionFullfilled() override;

private:
    AIDodger* dodger;
};

}  // namespace game
