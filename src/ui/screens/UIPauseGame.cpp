/*
 * Wires the home button: a tap closes the popup and plays the click, then asks for the lost
 * level's interstitial before it quits the level.
 */
#include "ui/screens/UIPauseGame.h"

#include "core/audio/SoundManager.h"
#include "core/flow/GameManager.h"
#include "platform/widgets/Button.h"

namespace game {

void UIPauseGame::Start() {
    if (homeBtn) homeBtn->onClick.Add(this, [this] { OnClickHomeBtn(); });
}

void UIPauseGame::OnClickHomeBtn() {
    OnBackPressed();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
    if (GameManager* game = GameManager::Instance()) {
        game->ShowInterAdsEndGame("end_game_lose");
        game->QuitLevel();
    }
}

}  // namespace game
