/*
 * Starts the level, shows the role screen over it and moves on once the time is up. StartLevel
 * comes first because it settles the player's role.
 */
#include "core/flow/actions/ShowRoleAction.h"

#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "platform/scene/Time.h"
#include "ui/UiController.h"
#include "ui/screens/UiShowRole.h"

namespace game {

void ShowRoleAction::OnEnter() {
    time = 0.f;
    gameManager->CurrentLevelManager()->StartLevel();
    gameManager->GetUiController()->OpenUiShowRole();
}

void ShowRoleAction::OnUpdate() {
    time += platform::Time::Delta();
    // Strictly more: at 0.5 s a frame, the fifth update switches.
    if (time > kShowSeconds) {
        time = 0.f;
        gameManager->GameStateController().ChangeState(GameState::PRE_START_GAME);
    }
}

void ShowRoleAction::OnExit() {
    gameManager->GetUiController()->uiShowRole->OnBackPressed();
}

}  // namespace game
