/*
 * Polls the game state every frame and switches only the text itself, so this component's Update
 * keeps running.
 */
#include "ui/bonus/BonusText.h"

#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "platform/widgets/Text.h"

namespace game {

void BonusText::Update() {
    const GameManager* root = GameManager::Instance();
    if (!textUGUI || !root) return;
    textUGUI->SetEnabled(root->GameStateController().CurrentGameState == GameState::IN_GAME);
}

}  // namespace game
