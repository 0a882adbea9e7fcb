#pragma once

#include <vector>

#include "core/flow/FSMAction.h"
#include "core/level/LevelResult.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace game {

class Character;
class GameManager;

/// The end of a match: the result's sound, and after a win the computer `NextBot`s blown up one by one.
class EndgameAction : public FSMAction {
public:
    EndgameAction(FSMState& owner, GameManager& gameManager) : FSMAction(owner), gameManager(&gameManager) {}
    void OnEnter() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnExit() override;

private:
    /// After a win once the clock has run out, the computer `NextBot`s are blown up one by one.
    platform::Routine HeadExplosion(LevelResult result);

    GameManager* gameManager;
    std::vector<platform::Ref<Character>> zombiesKilled;  ///< The `NextBot`s blown up at this level end.
    platform::Task headExplosion;                         ///< Hosted by the game root.
};

}  // namespace game
