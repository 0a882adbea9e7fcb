/*
 * Places its object a fixed height above the player in the late update; outside play the object
 * stays where it was.
 */
#include "characters/control/FollowPlayer.h"

#include "characters/Character.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "platform/scene/GameObject.h"

namespace game {

void FollowPlayer::LateUpdate() {
    const GameManager* root = GameManager::Instance();
    const LevelManager* level = LevelManager::Instance();
    if (!root || !level || !level->Player()) return;
    if (root->GameStateController().CurrentGameState != GameState::IN_GAME) return;
    // The player's rotation is not copied. A player at height 2 puts the object at 12.
    Node().SetPosition(level->Player()->Node().Position() + platform::kUp * kHeight);
}

}  // namespace game
