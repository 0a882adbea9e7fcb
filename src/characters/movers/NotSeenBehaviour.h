#pragma once

#include "characters/behaviour/PatrolBehaviour.h"

namespace game {

/// A patrol out of the player's sight, drawn as an obstructed body until it is seen again.
class NotSeenBehaviour : public PatrolBehaviour {
public:
    explicit NotSeenBehaviour(Character& character) : PatrolBehaviour(character) {}
    void OnStart() override;
    /// Patrols while the character can move and steps the weapon; collects nothing.
    void DoBehaviour() override;
    void OnExit() override;
};

}  // namespace game
