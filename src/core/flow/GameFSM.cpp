/*
 * Builds the fixed set of game states and switches between them by GameState value. The
 * constructor wires one action to each state, and ChangeState maps a value to its state and lets
 * the base class run the exit and enter passes. Construction enters no state: CurrentGameState
 * already reads LOBBY, yet CurrentState() is null until the first ChangeState.
 */
#include "core/flow/GameFSM.h"

#include "core/flow/actions/ChooseRoleAction.h"
#include "core/flow/actions/EndgameAction.h"
#include "core/flow/actions/IngameAction.h"
#include "core/flow/actions/LobbyAction.h"
#include "core/flow/actions/PreStartAction.h"
#include "core/flow/actions/ReviveAction.h"
#include "core/flow/actions/ShowRoleAction.h"

namespace game {

// The order matters: each action takes a reference to its state, so the states come first, and
// AddAction needs the finished actions. AddState returns null for a taken id, so the dereferences
// rely on the GameState values being distinct.
GameFSM::GameFSM(GameManager& gameManager) : FSM("Game FSM") {
    lobbyGameState = AddState(int32_t(GameState::LOBBY));
    chooseRoleState = AddState(int32_t(GameState::CHOOSE_ROLE));
    showRoleState = AddState(int32_t(GameState::SHOW_ROLE));
    prepareStartGameState = AddState(int32_t(GameState::PRE_START_GAME));
    inGameState = AddState(int32_t(GameState::IN_GAME));
    endGameState = AddState(int32_t(GameState::END_GAME));
    reviveGameState = AddState(int32_t(GameState::REVIVE));

    lobbyGameAction = std::make_unique<LobbyAction>(*lobbyGameState, gameManager);
    chooseRoleAction = std::make_unique<ChooseRoleAction>(*chooseRoleState, gameManager);
    preStartGameAction = std::make_unique<PreStartAction>(*prepareStartGameState, gameManager);
    inGameAction = std::make_unique<IngameAction>(*inGameState, gameManager);
    endGameAction = std::make_unique<EndgameAction>(*endGameState, gameManager);
    showRoleAction = std::make_unique<ShowRoleAction>(*showRoleState, gameManager);
    reviveGameAction = std::make_unique<ReviveAction>(*reviveGameState, gameManager);

    lobbyGameState->AddAction(*lobbyGameAction);
    chooseRoleState->AddAction(*chooseRoleAction);
    prepareStartGameState->AddAction(*preStartGameAction);
    inGameState->AddAction(*inGameAction);
    endGameState->AddAction(*endGameAction);
    showRoleState->AddAction(*showRoleAction);
    reviveGameState->AddAction(*reviveGameAction);
}

// Defined here, where the action classes are complete, as their unique_ptr members require. The
// actions are destroyed before the base class's states; destroying a state does not touch the
// action pointers it still lists.
GameFSM::~GameFSM() = default;

void GameFSM::ChangeState(GameState state) {
    // Set before the passes, so the old state's exit actions already read the new value here,
    // while CurrentState() still gives the old state. If an enter action calls ChangeState again,
    // the inner value is the one that remains.
    CurrentGameState = state;
    FSMState* target = nullptr;
    switch (state) {
        case GameState::LOBBY: target = lobbyGameState; break;
        case GameState::PRE_START_GAME: target = prepareStartGameState; break;
        case GameState::REVIVE: target = reviveGameState; break;
        case GameState::IN_GAME: target = inGameState; break;
        case GameState::END_GAME: target = endGameState; break;
        case GameState::SHOW_ROLE: target = showRoleState; break;
        case GameState::CHOOSE_ROLE: target = chooseRoleState; break;
    }
    if (target != nullptr) ChangeToState(*target);
}

}  // namespace game
