/*
 * Drives play itself: OnEnter opens the controls, makes the cast mortal and attaches the pause
 * handlers, OnUpdate advances the clock, characters, pickups and weapon switching, and OnExit
 * takes the controls and handlers away again. Pausing goes through isPaused, which both the
 * buttons and the Tab key change, and which holds back everything in OnUpdate but the key check.
 * The protection at the start of play is a separate routine hosted by the game manager, so leaving
 * has to stop it.
 */
#include "core/flow/actions/IngameAction.h"

#include <algorithm>

#include "characters/control/PlayerHUD.h"
#include "core/audio/SoundManager.h"
#include "core/camera/CameraController.h"
#include "core/flow/GameManager.h"
#include "core/flow/actions/ActionSteps.h"
#include "core/input/InputManager.h"
#include "core/shared/EventBroker.h"
#include "core/shared/Yielders.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Button.h"
#include "ui/UiController.h"
#include "ui/ingame/UILevelInfo.h"
#include "ui/screens/UIPauseGame.h"
#include "weapons/CharacterWeaponManager.h"

namespace game {

namespace {

/// The player cannot die for the first seconds of play.
platform::Routine SafeStart(platform::Ref<Character> player) {
    // The reference is tested again after the wait, since the player may have been removed in
    // those five seconds.
    if (player) player->SetCanDie(false);
    co_await Yielders::Get(IngameAction::kSafeStartSeconds);
    if (player) player->SetCanDie(true);
}

}  // namespace

void IngameAction::OnEnter() {
    UiController& ui = *gameManager->GetUiController();
    LevelManager& level = *gameManager->CurrentLevelManager();
    ui.ShowPlayerHUD();
    ui.playerControllerCanvas->SetActive(true);
    platform::Input::Cursor().isVisible = false;
    // This lifts the protection that PreStartAction put on the killers. It has to come before
    // SafeStart, or it could make the player mortal again at once.
    ForEachLiving(level.Characters(), [](Character& character) {
        if (character.IsOutsider()) return;
        character.SetCanDie(true);
        if (platform::GameObject* barrier = character.protectionBarrier.Get()) barrier->SetActive(false);
    });
    gameManager->LoadBannerAds();
    isPaused = false;

    // Detached first, so that the buttons never call a handler twice.
    ui.uiPauseGame->resumeBtn->onClick.Remove(&buttonHandlers);
    ui.pauseButton->onClick.Remove(&buttonHandlers);
    ui.uiPauseGame->resumeBtn->onClick.Add(&buttonHandlers, [this] { ResumeGame(); });
    ui.pauseButton->onClick.Add(&buttonHandlers, [this] { PauseGame(); });
    ui.pauseButton->Node().SetActive(true);

    safeStart = platform::timers::Run(*gameManager, SafeStart(level.Player()));
    EventBroker::Instance()->EmitEnterIngameState();
}

// Holding Tab pauses and letting go resumes. The keys are read ahead of the pause test, otherwise
// the release would go unseen while paused.
void IngameAction::OnUpdate() {
    if (platform::Input::WasKeyPressed(platform::Key::Tab)) {
        PauseGame();
    } else if (platform::Input::WasKeyReleased(platform::Key::Tab)) {
        ResumeGame();
    }
    if (isPaused) return;

    LevelManager& level = *gameManager->CurrentLevelManager();
    // Held at zero: 0.01 seconds left and a frame of 0.02 give 0, not -0.01.
    level.SetGameTime(std::max(0.f, level.GameTime() - platform::Time::Delta()));
    level.CheckTimeShowAdInter();
    gameManager->GetUiController()->levelInfoDisplay->UpdateUI();
    // Dead characters get their role action too, as only existence is tested.
    ForEachExisting(level.Characters(), [](Character& character) { character.DoRoleAction(); });
    UpdatePickups(level);
    if (InputManager::GetSwitchWeaponInput()) {
        if (Character* player = level.Player()) {
            if (CharacterWeaponManager* weapons = player->GetCharacterWeaponManager()) weapons->SwitchWeapon();
        }
    }
}

void IngameAction::OnLateUpdate() {}

void IngameAction::OnFixedUpdate() {}

void IngameAction::OnExit() {
    UiController& ui = *gameManager->GetUiController();
    platform::Input::Cursor().isVisible = true;
    ui.HideNextBotLens();
    ui.pauseButton->Node().SetActive(false);
    // Detached here so that a click outside play cannot pause or resume.
    ui.pauseButton->onClick.Remove(&buttonHandlers);
    ui.uiPauseGame->resumeBtn->onClick.Remove(&buttonHandlers);
    SoundManager::Instance()->StopSound(SoundManager::GameSound::BGM);
    ui.playerHUD->Show(false, true);
    ui.playerControllerCanvas->SetActive(false);
    gameManager->MainCamera()->SetLobbyMask();
    // Stopped early, the routine leaves the player's undying flag as it was.
    safeStart.Stop();
    EventBroker::Instance()->EmitExitIngameState();
}

void IngameAction::PauseGame() {
    isPaused = true;
    gameManager->Pause();
    gameManager->GetUiController()->uiPauseGame->Show(true, true);
}

// Releasing Tab lands here as well, so the button sound also plays for the key.
void IngameAction::ResumeGame() {
    SoundManager::Instance()->PlaySoundButton();
    isPaused = false;
    gameManager->Resume();
    gameManager->GetUiController()->uiPauseGame->Show(false, true);
}

}  // namespace game
