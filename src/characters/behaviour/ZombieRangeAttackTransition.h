#pragma once

#include "characters/behaviour/Transition.h"
#include "platform/scene/Ref.h"

namespace game {

class Character;
class ZombieRangeAttackBehaviour;

/// Patrol to ranged attack: on one frame in three, with the character's own phase, a human within the weapon's range
/// beside or behind it with a clear mesh line; or, on the next frame, whoever attacked a `NextBot` within hearing.
/// Its listener on the hub's `OnCombat` ends with it.
class ZombieRangeAttackTransition : public Transition, public platform::Object {
public:
    /// Frames between two searches.
    static constexpr int kSearchEvery = 3;

    ZombieRangeAttackTransition(CharacterBehaviour& start, ZombieRangeAttackBehaviour& end);
    ~ZombieRangeAttackTransition() override;

    bool IsConditionFullfilled() override;
    /// The first human of the level's cast in range and not obstructed, or null.
    Character* FindTarget() const;

    bool isTriggerByEvent = false;
    platform::Ref<Character> triggerTarget;

private:
    void OnCombatHandler(Character& attacker, Character& victim);

    ZombieRangeAttackBehaviour* attack;
    int updateFrame = 0;  ///< The frame phase of the search, 0 to 2.
};

}  // namespace game
