/*
 * Runs the countdown before play: OnEnter sets up the camera, panels and music, gives the killers
 * their plain look and starts the timer, and OnUpdate counts it down and asks the state machine
 * for IN_GAME. OnExit undoes nothing: the NextBot lens shown here is hidden when IngameAction
 * exits, and the killers' protection ends when it enters.
 */
#include "core/flow/actions/PreStartAction.h"

#include "characters/look/SkinChanger.h"
#include "core/audio/SoundManager.h"
#include "core/camera/CameraController.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/flow/actions/ActionSteps.h"
#include "core/level/EnumUti.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/Time.h"
#include "ui/UiController.h"
#include "ui/ingame/UILevelInfo.h"

namespace game {

void PreStartAction::OnEnter() {
    LevelManager& level = *gameManager->CurrentLevelManager();
    Character& player = *level.Player();
    UiController& ui = *gameManager->GetUiController();
    CameraController& camera = *gameManager->MainCamera();

    platform::Input::Cursor().isConfined = true;
    if (platform::CharacterController* controller = player.GetCharacterController()) controller->SimpleMove({});
    camera.isTweening = true;
    camera.SetTargetFollow(player);
    camera.RunAnimationWhenPlay();
    ui.levelInfoDisplay->Show(true);
    ui.levelInfoDisplay->Init();
    ui.ShowPlayerHUD();
    gameManager->LoadBannerAds();
    SoundManager::Instance()->PlayFxSound(SoundManager::GameSound::BGM);
    ui.canvasController->SetActive(true);
    ui.uiCoin->SetActive(false);
    camera.SetIngameMask();
    if (player.GetRole() == Role::NextBot || player.GetRole() == Role::Monster) ui.ShowNextBotLens();

    // Plain pointers do here, because the list is used only within this call.
    std::vector<Character*> cast;
    ForEachExisting(level.Characters(), [&](Character& character) { cast.push_back(&character); });
    TransformCharactersToZombie(cast);
    // Reset on each entry, since a second countdown would otherwise start below zero and end at
    // once.
    timeCountDownLeft = kCountDownSeconds;
    player.SetCanMove(true);
}

void PreStartAction::TransformCharactersToZombie(const std::vector<Character*>& characters) {
    // During the countdown the killers look like humans and cannot be killed.
    for (Character* character : characters) {
        if (!character->IsAlive() || EnumUti::IsHuman(character->GetRole())) continue;
        // The protection outlasts this state: IngameAction lifts it on entry, except from
        // outsiders.
        character->SetCanDie(false);
        character->GetSkinChanger()->SetZombie(false);
    }
}

void PreStartAction::ModifyAliveCharacters(const std::vector<Character*>& characters) {
    const bool isTutorial = gameManager->GetDataLevel().levelType == LevelType::Tutorial;
    for (Character* character : characters) {
        if (!character->IsAlive() || character->IsOutsider()) continue;
        character->SetCanDie(isTutorial);
        if (platform::GameObject* barrier = character->protectionBarrier.Get()) barrier->SetActive(!isTutorial);
    }
}

void PreStartAction::OnUpdate() {
    // At exactly zero the countdown lasts one more frame, as only a negative rest ends it.
    timeCountDownLeft -= platform::Time::Delta();
    // Play begins, and this frame's countdown work still runs.
    if (timeCountDownLeft < 0.f) gameManager->GameStateController().ChangeState(GameState::IN_GAME);

    // Read after the possible state change, so this is the level in force at that point.
    LevelManager& level = *gameManager->CurrentLevelManager();
    // Killers stand still during the countdown.
    ForEachExisting(level.Characters(), [](Character& character) {
        // The player is left out here because the end of this method acts for it in any role; a
        // human player would otherwise act twice a frame.
        if (!character.IsPlayer() && EnumUti::IsHuman(character.GetRole())) character.DoRoleAction();
    });
    UpdatePickups(level);
    if (Character* player = level.Player()) player->DoRoleAction();
}

void PreStartAction::OnLateUpdate() {}

void PreStartAction::OnFixedUpdate() {}

void PreStartAction::OnExit() {}

}  // namespace game
