#pragma once

#include "core/flow/FSMAction.h"
#include "platform/scene/Ref.h"

namespace game {

class LevelManager;

/// An in-play action of a level where the player attacks all the time: every frame it makes the player of the level
/// that was loaded when the action was made attack.
class CounterStrikeInGameAction : public FSMAction {
public:
    /// Keeps the level controller in force now.
    explicit CounterStrikeInGameAction(FSMState& owner);
    void OnUpdate() override;

private:
    platform::Ref<LevelManager> levelManager;
};

}  // namespace game
