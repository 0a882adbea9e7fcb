#include "ui/screens/UiMainLobby.h"

#include "core/audio/SoundData.h"
#include "core/audio/SoundManager.h"
#include "core/flow/GameManager.h"

namespace game {

void UiMainLobby::ActiveMainLobby() {
    Show(true, true);
}

void UiMainLobby::OnClickBtnPlay() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->CurrentLevelManager()) return;
    game->StartCurrentLevel();
    Show(false, true);
    SoundManager* sound = SoundManager::Instance();
    if (sound && sound->soundData) sound->PlayFxSound(sound->soundData->AudioClickStart);
}

}  // namespace game
