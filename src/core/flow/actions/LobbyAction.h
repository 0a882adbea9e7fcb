#pragma once

#include "core/flow/FSMAction.h"

namespace game {

class GameManager;

/// The lobby: lobby music, the camera on the level overview, the lobby screen, and the chest room at three keys.
class LobbyAction : public FSMAction {
public:
    LobbyAction(FSMState& owner, GameManager& gameManager) : FSMAction(owner), gameManager(&gameManager) {}
    void OnEnter() override;
    void OnExit() override;

private:
    GameManager* gameManager;
};

}  // namespace game
