#pragma once

#include "characters/behaviour/Transition.h"

namespace game {

class AIPanic;

/// To a flight when any other living character of the level comes within hearing, less what it hides of itself.
class PanicTransition : public Transition {
public:
    PanicTransition(CharacterBehaviour& start, AIPanic& end);
    bool IsConditionFullfilled() override;

private:
    AIPanic* panic;
};

}  // namespace game
