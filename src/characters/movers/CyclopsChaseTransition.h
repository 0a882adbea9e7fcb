#pragma once

#include "characters/behaviour/Transition.h"

namespace game {

class AIMoveToPosition;
class Character;

/// From patrol to a walk toward the player whenever the player is within 30 world units, after a first wait of up to
/// a second.
class CyclopsChaseTransition : public Transition {
public:
    CyclopsChaseTransition(CharacterBehaviour& start, AIMoveToPosition& end);
    bool IsConditionFullfilled() override;
    /// Draws the next check time anew.
    void UpdateNextCheckTime();

private:
    AIMoveToPosition* end;
    Character* character;
    float nextCheckTime = -1.f;  ///< Game time; -1 until the first test.
};

}  // namespace game
