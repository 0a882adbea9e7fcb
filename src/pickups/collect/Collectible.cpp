/*
 * Runs a pickup's cycle of being shown, taken and shown again. `GetCollected` hides it, may
 * schedule a respawn, and then sends out sounds, events and effects according to who took it. Both
 * delayed paths, `RespawnAfter` and `SpawnOncePlaying`, are routines ending in `Respawn`, and
 * disabling the pickup or unloading a scene cancels them.
 */
#include "pickups/collect/Collectible.h"

#include "characters/Character.h"
#include "core/audio/SoundManager.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/level/EnumUti.h"
#include "core/level/LevelManager.h"
#include "core/shared/EventBroker.h"
#include "core/shared/SimplePool.h"
#include "core/shared/Yielders.h"
#include "pickups/collect/CollectibleParameter.h"
#include "pickups/collect/Collector.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace game {

namespace {

bool IsPlaying() {
    // Without a game manager this is false, so a delayed spawn goes on waiting.
    const GameManager* root = GameManager::Instance();
    return root && root->GameStateController().CurrentGameState == GameState::IN_GAME;
}

}  // namespace

void Collectible::Awake() {
    // A pickup outlives level scenes: what it was waiting for belonged to the scene that went.
    platform::Scenes().OnSceneUnloaded.Add(this, [this] { StopAllRoutines(); });
}

void Collectible::OnDisable() {
    // A respawn still pending is dropped here; enabling the pickup again does not restart it.
    StopAllRoutines();
    OnDisappear.Raise(*this);
}

bool Collectible::IsAlive() const {
    // Taking a pickup hides the model and leaves the flag alone, so both are needed: the model
    // tells of being taken, the flag of a state set through `SetIsAlive`.
    return model && model->IsActiveSelf() && isAlive;
}

void Collectible::SetShown(bool shown) {
    if (model) model->SetActive(shown);
    if (collider) collider->SetEnabled(shown);
}

void Collectible::Respawn() {
    isAlive = true;
    SetShown(true);
}

void Collectible::DelayedSpawn(float seconds) {
    if (model) model->SetActive(false);
    StartRoutine(SpawnOncePlaying(seconds));
}

void Collectible::OnUpdate() {}

void Collectible::GetCollected(Collector* collector) {
    SetShown(false);
    // Scheduled ahead of the early returns below, so letters and pickups taken by nobody can
    // respawn too.
    if (parameter && parameter->canRespawn) StartRoutine(RespawnAfter(parameter->respawnTime));
    if (!collector) return;
    const Character& taker = collector->GetCharacter();
    if (taker.IsPlayer()) {
        if (parameter && parameter->IsKeyCollectible()) {
            if (GameManager* root = GameManager::Instance()) root->OnKeyCollected();
        }
        // Handled before the letter check, so a letter taken by the player still makes its sound.
        if (collectSFX != TypeSoundIngame::NONE) {
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundCollectible(collectSFX);
        }
    }
    const LevelManager* level = LevelManager::Instance();
    // When the player's role is human, any taker with a human role collects letters for the quest.
    // Other takers fall through to the ordinary effect and `OnDisappear`.
    const bool isHumanPlay = level && EnumUti::IsHuman(level->playerRole) && EnumUti::IsHuman(taker.GetRole());
    if (parameter && parameter->IsLetterCollectible() && (taker.IsPlayer() || isHumanPlay)) {
        // A letter acts through the side quest alone.
        if (EventBroker* broker = EventBroker::Instance()) broker->EmitLetterCollectedEvent();
        return;
    }
    if (collectFX) {
        SimplePool::Spawn(collectFX, Node().Position() + platform::Vec3(0.f, kCollectFxHeight, 0.f), Node().Rotation(),
                          true);
    }
    OnDisappear.Raise(*this);
}

platform::Routine Collectible::RespawnAfter(float seconds) {
    co_await Yielders::Get(seconds);
    Respawn();
}

platform::Routine Collectible::SpawnOncePlaying(float seconds) {
    while (!IsPlaying()) co_await platform::NextFrame();
    // The delay starts once play has begun, and the game state is not checked again afterwards:
    // with 5 seconds, the pickup appears 5 seconds after play is first seen.
    co_await Yielders::Get(seconds);
    Respawn();
}

}  // namespace game
