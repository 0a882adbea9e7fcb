#pragma once

#include "characters/behaviour/Transition.h"

namespace game {

class AIDodger;

/// To a side step when another living character that can kill has this one within its weapon's reach.
class DodgeTransition : public Transition {
public:
    DodgeTransition(CharacterBehaviour& start, AIDodger& end);
    bool IsConditionFullfilled() override;

private:
    AIDodger* dodger;
};

}  // namespace game
