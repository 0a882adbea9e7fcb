/*
 * Runs the end of a match from the level's result. Entering clears the play interface, lets the
 * winners celebrate after a win, queues the result screen and starts the HeadExplosion routine.
 * While the state lasts, OnUpdate keeps pickups and the level display going, and lets characters
 * act only after a loss. HeadExplosion records its victims in zombiesKilled; OnExit stops the
 * routine and then brings those victims back.
 */
#include "core/flow/actions/EndgameAction.h"

#include "characters/death/BloodController.h"
#include "characters/death/RagdollController.h"
#include "characters/look/SkinChanger.h"
#include "core/audio/SoundManager.h"
#include "core/camera/CameraController.h"
#include "core/camera/PerspectiveCamera.h"
#include "core/data/PlayerDataManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/actions/ActionSteps.h"
#include "core/input/InputManager.h"
#include "core/shared/PrefabStorage.h"
#include "core/shared/SimplePool.h"
#include "core/shared/Yielders.h"
#include "pickups/collect/Collector.h"
#include "pickups/quest/SideQuestManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"
#include "services/analytics/Analytics.h"
#include "ui/UiController.h"
#include "ui/ingame/UILevelInfo.h"
#include "ui/screens/ReloadGun.h"

namespace game {

namespace {

/// Game seconds before the result screen opens and the side quests hide.
constexpr float kScreenDelaySeconds = 0.5f;
/// The winners turn to face this way, in degrees, over this many game seconds.
const platform::Vec3 kVictoryFacing{0.f, -180.f, 0.f};
constexpr float kVictoryTurnSeconds = 0.2f;
/// Coins of a won level.
constexpr int kWinCoins = 100;
/// Game seconds between two `NextBot`s blown up, and the upward impulse on each, in newton seconds.
constexpr float kExplosionIntervalSeconds = 0.1f;
constexpr float kExplosionImpulse = 30.f;

// The turn takes game time while the flags change at once, so a winner can no longer die, kill or
// move while still turning.
void Celebrate(Character& winner) {
    platform::tween::Rotate(winner.Node(), kVictoryFacing, kVictoryTurnSeconds);
    winner.GetCollector().Reset();
    winner.Victory();
    winner.SetCanDie(false);
    winner.SetCanKill(false);
    winner.SetCanMove(false);
}

}  // namespace

void EndgameAction::OnEnter() {
    UiController& ui = *gameManager->GetUiController();
    LevelManager& level = *gameManager->CurrentLevelManager();
    Character& player = *level.Player();

    ui.canvasController->SetActive(false);
    InputManager::ResetJoystick();
    SoundManager::Instance()->StopFootStep();
    ui.ActiveTutHand(false);
    ui.reloadGunMinigame->Show(false, true);
    PlayerDataManager::Instance()->ClearListIdSkin();
    player.SetPerspective(Perspective::ThirdPerson);
    // The manager is looked up when the timer fires, since it may be gone half a second later.
    platform::timers::After(*gameManager, kScreenDelaySeconds, [] {
        if (SideQuestManager* quests = SideQuestManager::Instance()) quests->Hide();
    });

    const LevelResult result = level.Result();
    if (result == LevelResult::Win) {
        // The winners are the player's side: the `NextBot`s when the player is one, else everyone else.
        const bool isPlayerNextBot = player.GetRole() == Role::NextBot;
        ForEachLiving(level.Characters(), [&](Character& character) {
            if ((character.GetRole() == Role::NextBot) == isPlayerNextBot) Celebrate(character);
        });
    }

    const int32_t levelNumber = gameManager->GetDataLevel().level;
    // The callbacks run after OnEnter has returned, so they hold a checked reference rather than
    // the local one.
    const platform::Ref<UiController> screens = &ui;
    if (result == LevelResult::Lose) {
        platform::timers::After(*gameManager, kScreenDelaySeconds, [screens] {
            if (UiController* registry = screens.Get()) registry->OpenUiLose();
        });
        Analytics::LogEndGameLose(levelNumber);
    } else if (result == LevelResult::Win) {
        platform::timers::After(*gameManager, kScreenDelaySeconds, [screens] {
            if (UiController* registry = screens.Get()) registry->OpenUiWin(kWinCoins);
        });
        Analytics::LogEndGameWin(levelNumber);
        gameManager->SpawnEffWin(player.Node());
    }

    SoundManager::Instance()->PlayFxSound(result);
    // The task is kept so that OnExit can stop the routine midway.
    headExplosion = platform::timers::Run(*gameManager, HeadExplosion(result));
}

platform::Routine EndgameAction::HeadExplosion(LevelResult result) {
    // Cleared before any early return, so OnExit never revives victims of an earlier match.
    zombiesKilled.clear();
    LevelManager* level = gameManager->CurrentLevelManager();
    if (level == nullptr) co_return;
    const Character* player = level->Player();
    // Only a win on a clock that ran out blows the `NextBot`s up.
    if (level->GameTime() > 0.f || player == nullptr || !player->IsAlive() || result != LevelResult::Win) co_return;

    // The targets are gathered before the first wait, so characters added during the explosions
    // are not among them. References are kept because a target can vanish between waits.
    std::vector<platform::Ref<Character>> nextBots;
    // Survivors are kept from turning while the explosions run, and one caught mid-transformation
    // has its ragdoll switched off. OnExit allows turning again.
    ForEachLiving(level->Characters(), [](Character& character) {
        if (character.GetRole() == Role::NextBot) return;
        character.SetCanTurnToZombie(false);
        if (character.ZombieTransformState() == ZombieState::Transforming) {
            character.GetRagdollController()->SetRagdollActive(false);
        }
    });
    // This walk takes existing characters rather than living ones, so NextBots already dead are
    // included.
    ForEachExisting(level->Characters(), [&](Character& character) {
        if (!character.IsPlayer() && character.GetRole() == Role::NextBot) nextBots.emplace_back(&character);
    });

    for (const platform::Ref<Character>& target : nextBots) {
        // The wait comes before each explosion, the first included: five targets take about half a
        // second.
        co_await Yielders::Get(kExplosionIntervalSeconds);
        Character* nextBot = target.Get();
        if (nextBot == nullptr) continue;
        nextBot->Die(nullptr);
        RagdollController& ragdoll = *nextBot->GetRagdollController();
        ragdoll.SetRagdollActive(true);
        // Without a first body there is no impulse and no blood, but the target still counts as
        // blown up.
        if (!ragdoll.RagdollRigidbodies().empty()) {
            if (platform::Rigidbody* body = ragdoll.RagdollRigidbodies().front().Get()) {
                body->AddForce({0.f, kExplosionImpulse, 0.f}, platform::ForceMode::Impulse);
                BloodController& blood =
                    SimplePool::Spawn(PrefabStorage::Instance()->bloodController, body->Node().Position(), {}, true);
                // Parented to the body, the blood moves with it.
                blood.Node().SetParent(&body->Node(), true);
                blood.SplashBlood();
            }
        }
        // No wait lies between Die and this line, so a routine stopped early has recorded exactly
        // the ones it killed.
        zombiesKilled.push_back(target);
    }
}

void EndgameAction::OnUpdate() {
    LevelManager& level = *gameManager->CurrentLevelManager();
    // After a win no role action runs here, so the celebration is not disturbed by one.
    if (level.Result() == LevelResult::Lose) {
        // The killers go on moving around the dead player and cannot be killed.
        ForEachLiving(level.Characters(), [](Character& character) {
            // Repeated each frame, so a character that joins later is covered too.
            if (character.GetRole() != Role::NextBot) character.SetCanDie(false);
            character.DoRoleAction();
        });
    }
    UpdatePickups(level);
    gameManager->GetUiController()->levelInfoDisplay->UpdateUI();
}

void EndgameAction::OnLateUpdate() {}

void EndgameAction::OnExit() {
    UiController& ui = *gameManager->GetUiController();
    ui.levelInfoDisplay->Show(false);
    // Without this the routine could go on killing after the revival below.
    headExplosion.Stop();
    if (LevelManager* level = gameManager->CurrentLevelManager()) {
        // Runs after every result, though only a win with the clock at zero withdrew the
        // permission to turn.
        ForEachLiving(level->Characters(), [](Character& character) {
            if (character.GetRole() == Role::NextBot) return;
            character.SetCanTurnToZombie(true);
            character.GetSkinChanger()->SetZombie(false);
        });
    }
    for (const platform::Ref<Character>& blownUp : zombiesKilled) {
        if (Character* nextBot = blownUp.Get()) {
            nextBot->Renew(true);
            nextBot->SetRole(Role::NextBot);
        }
    }
    gameManager->MainCamera()->SetFollow(false);
}

}  // namespace game
