#include "core/flow/actions/ChooseRoleAction.h"

#include "core/flow/GameManager.h"
#include "ui/UiController.h"
#include "ui/screens/PopupChooseRole.h"

namespace game {

void ChooseRoleAction::OnEnter() {
    // The popup sets the player's role and moves on to the role screen itself.
    gameManager->GetUiController()->popupChooseRole->Show(true, true);
}

void ChooseRoleAction::OnExit() {}

}  // namespace game
