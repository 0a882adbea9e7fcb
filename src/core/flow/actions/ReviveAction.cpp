/*
 * Brings the player back to life, rebuilds the level's count of living characters and undoes what
 * the end of the level left on the camera and on movement. From OnEnter to OnExit the player
 * cannot die. Entry needs a current level with a player, and a main camera.
 */
#include "core/flow/actions/ReviveAction.h"

#include "core/audio/SoundManager.h"
#include "core/camera/CameraController.h"
#include "core/flow/GameManager.h"
#include "core/flow/actions/ActionSteps.h"
#include "pickups/quest/SideQuestManager.h"

namespace game {

void ReviveAction::OnEnter() {
    SoundManager::Instance()->PlayFxSound(SoundManager::GameSound::BGM);
    LevelManager& level = *gameManager->CurrentLevelManager();
    level.Player()->Revive();
    PreStartAction::OnEnter();
    level.Revive();

    CameraController& camera = *gameManager->MainCamera();
    camera.isTweening = false;
    camera.SetFollow(true);
    ForEachLiving(level.Characters(), [](Character& character) {
        if (character.GetRole() != Role::NextBot) character.SetCanDie(true);
    });
    Character& player = *level.Player();
    player.SetCanMove(true);
    // Comes after the loop, which would otherwise let a living player die again.
    player.SetCanDie(false);
    camera.SetIngameMask();
    if (SideQuestManager* quests = SideQuestManager::Instance()) quests->Show();
}

void ReviveAction::OnExit() {
    if (LevelManager* level = gameManager->CurrentLevelManager()) {
        if (Character* player = level->Player()) player->SetCanDie(true);
    }
}

}  // namespace game
