#pragma once

#include "core/flow/FSMAction.h"

namespace game {

class GameManager;

/// The role-choice popup, for levels that let the player choose.
class ChooseRoleAction : public FSMAction {
public:
    ChooseRoleAction(FSMState& owner, GameManager& gameManager) : FSMAction(owner), gameManager(&gameManager) {}
    void OnEnter() override;
    void OnExit() override;

private:
    GameManager* gameManager;
};

}  // namespace game
