/*
 * Brings the lobby up and takes it down again. Entering starts the music and shows the upgrade and
 * coin displays, while the main lobby screen is opened by a callback handed to the camera. Leaving
 * ends the music and hides the upgrade panel; the coins stay until PreStartAction hides them.
 */
#include "core/flow/actions/LobbyAction.h"

#include "core/audio/SoundManager.h"
#include "core/camera/CameraController.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/flow/GameManager.h"
#include "platform/scene/GameObject.h"
#include "ui/UiController.h"
#include "ui/reward/RewardEndGame.h"
#include "ui/screens/UIUpgrade.h"
#include "ui/screens/UiMainLobby.h"

namespace game {

namespace {

/// Keys that open the chest room when the lobby comes up: more than this.
constexpr int32_t kChestRoomKeys = 2;

}  // namespace

void LobbyAction::OnEnter() {
    SoundManager::Instance()->PlayFxSound(SoundManager::GameSound::Lobby);
    UiController& ui = *gameManager->GetUiController();
    // The callback may run later, so it holds a checked reference to the screen.
    gameManager->MainCamera()->SetupCameraInLobby(*gameManager->CurrentLevelManager(), [lobby = ui.uiMainLobby] {
        if (UiMainLobby* screen = lobby.Get()) screen->ActiveMainLobby();
    });
    ui.uiUpgrade->Show(true, true);
    ui.uiCoin->SetActive(true);
    if (gameManager->GetProfile().GetKey() > kChestRoomKeys) {
        PlayerDataManager& data = *PlayerDataManager::Instance();
        const auto& rewards = data.dataRewardEndGame->Datas;
        // An index past the end, or a negative one, falls back to the last reward, so the list
        // must not be empty.
        const auto index = size_t(data.GetCurrentIndexRewardEndGame());
        ui.OpenPopupChestKey(index < rewards.size() ? rewards[index] : rewards.back());
    }
}

void LobbyAction::OnExit() {
    SoundManager::Instance()->StopSound(SoundManager::GameSound::Lobby);
    gameManager->GetUiController()->uiUpgrade->Show(false, true);
}

}  // namespace game
