#pragma once

#include "characters/behaviour/Transition.h"
#include "platform/scene/Ref.h"

namespace game {

class Character;

/// Patrol to chase: a candidate of the other side heard behind with a clear mesh line, or an attack reported nearby.
/// Its listener on the hub's `OnCombat` ends with it.
class ChaseTransition : public Transition, public platform::Object {
public:
    ChaseTransition(CharacterBehaviour& start, CharacterBehaviour& end);
    ~ChaseTransition() override;
    bool IsConditionFullfilled() override;

    bool isTriggerByEvent = false;
    platform::Ref<Character> triggerTarget;

    /// The first candidate of the level's cast that can be chased, or null.
    Character* FindTarget() const;
    /// In front of the body, or behind an edge of the navigation mesh.
    bool IsTargetObstructed(const Character& candidate) const;

private:
    void OnCombat(Character& attacker, Character& victim);

    int updateFrame = 0;  ///< The frame phase of the costly test, 0 to 2.
};

}  // namespace game
