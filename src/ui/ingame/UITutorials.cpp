/*
 * Checks the game state each frame, shows the leading children once play nears, and switches the
 * whole object off at a press.
 */
#include "ui/ingame/UITutorials.h"

#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {

bool AnythingPressed() {
    if (platform::Input::WasPointerPressed()) return true;
    for (int key = 0; key < int(platform::Key::Count); ++key) {
        if (platform::Input::WasKeyPressed(platform::Key(key))) return true;
    }
    return false;
}

}  // namespace

void UITutorials::Update() {
    const GameManager* root = GameManager::Instance();
    if (!root) return;
    const GameState state = root->GameStateController().CurrentGameState;
    // Returning here also means that presses made in these two states do not dismiss the overlay.
    if (state == GameState::LOBBY || state == GameState::SHOW_ROLE) return;
    // The second bound allows for a node with fewer children than `kShownChildren`.
    for (size_t i = 0; i < kShownChildren && i < Node().ChildCount(); ++i) Node().Child(i).SetActive(true);
    if (AnythingPressed()) Node().SetActive(false);
}

}  // namespace game
