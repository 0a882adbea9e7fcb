#pragma once

#include <memory>

#include "core/flow/FSM.h"
#include "core/flow/GameState.h"

namespace game {

class GameManager;
class LobbyAction;
class PreStartAction;
class IngameAction;
class EndgameAction;
class ShowRoleAction;
class ReviveAction;
class ChooseRoleAction;

/// The game-state machine, named "Game FSM": one state and one action per `GameState`, each state's id being the value.
/// It has no transitions; only `ChangeState` moves it.
class GameFSM : public FSM {
public:
    explicit GameFSM(GameManager& gameManager);
    ~GameFSM() override;

    /// Sets `CurrentGameState` first, then changes to that state; changing to the current state runs its exit and
    /// enter actions again. A value outside the enumeration changes nothing more.
    void ChangeState(GameState state);

    /// The value last asked for.
    GameState CurrentGameState = GameState::LOBBY;

    FSMState* lobbyGameState = nullptr;
    FSMState* prepareStartGameState = nullptr;
    FSMState* inGameState = nullptr;
    FSMState* endGameState = nullptr;
    FSMState* showRoleState = nullptr;
    FSMState* reviveGameState = nullptr;
    FSMState* chooseRoleState = nullptr;

    std::unique_ptr<LobbyAction> lobbyGameAction;
    std::unique_ptr<PreStartAction> preStartGameAction;
    std::unique_ptr<IngameAction> inGameAction;
    std::unique_ptr<EndgameAction> endGameAction;
    std::unique_ptr<ShowRoleAction> showRoleAction;
    std::unique_ptr<ReviveAction> reviveGameAction;
    std::unique_ptr<ChooseRoleAction> chooseRoleAction;
};

}  // namespace game
