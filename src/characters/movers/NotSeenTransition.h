#pragma once

#include "characters/behaviour/Transition.h"

namespace game {

class Character;

/// To hiding when a wall or a door stands between this character's eyes and the player's.
class NotSeenTransition : public Transition {
public:
    NotSeenTransition(CharacterBehaviour& start, CharacterBehaviour& end) : Transition(start, end) {}
    bool IsConditionFullfilled() override;
    /// Whether `self` is hidden from the level's player; false without a player.
    static bool IsHiddenFromPlayer(const Character& self);
};

}  // namespace game
