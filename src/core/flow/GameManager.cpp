/*
 * Drives the game from level load to level end. LoadLevel swaps the level scene and leaves the
 * machine idle until the new level calls OnLevelFinishedLoading, which enters the lobby; the
 * start, end and revive methods then move the GameFSM onward. Progress lives in PlayerDataManager,
 * and questions about level order go to a LevelOrder built for each call. Pause, Resume and
 * QuitLevel change the time scale, which must be back at 1 before play goes on.
 */
#include "core/flow/GameManager.h"

#include <string>

#include "characters/CharactersContainer.h"
#include "core/audio/SoundManager.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/flow/GameFSM.h"
#include "core/input/InputManager.h"
#include "core/level/LevelManager.h"
#include "core/shared/EventBroker.h"
#include "core/shared/Logger.h"
#include "pickups/collect/CollectibleContainer.h"
#include "pickups/quest/SideQuestManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"
#include "ui/UiController.h"
#include "ui/ingame/UILevelInfo.h"

namespace game {

namespace {

/// Where the win effect rises above the player, and how far it stands out along the world's depth axis.
constexpr platform::Vec3 kWinEffectOffset{0.f, 8.f, 8.f};
/// The ad service's id of the one banner and of the interstitial kind.
constexpr int kBannerId = 1;
constexpr int kInterstitialId = 1;

// Dereferenced without a check, so the player data service must exist before Awake runs.
PlayerDataManager& PlayerData() {
    return *PlayerDataManager::Instance();
}

}  // namespace

GameManager::GameManager() {
    // Neither callback captures anything; each looks the service up when called, so constructing
    // this object does not need it yet.
    levelStore.maxLevelReached = [] { return PlayerData().GetMaxLevelReached(); };
    levelStore.save = [](const DataLevel& record) { PlayerData().SetDataLevel(record); };
}

GameManager::~GameManager() = default;

// All of this has to be ready before Start, since LoadLevel reads the level record and the
// arriving level uses the state machine. An empty characterPrefabs makes at(0) throw.
void GameManager::Awake() {
    platform::AppState<Slot>().instance = this;
    characterPool = std::make_unique<CharactersContainer>(characterPrefabs.at(0));
    collectiblePool = std::make_unique<CollectibleContainer>();
    gameStateController = std::make_unique<GameFSM>(*this);
    profile = std::make_unique<Profile>();
    platform::Log::SetEnabled(false);
    // Copies the stored upgrades into the application-wide slot, replacing whatever an earlier
    // instance left there.
    GetStats() = PlayerData().GetStats();
    // The record must be set up before LoadLevel asks which scene it stands for.
    UpdateDataLevel(PlayerData().GetDataLevel());
}

void GameManager::Start() {
    LoadLevel();
    if (UiController* ui = uiController.Get()) ui->Init();
}

void GameManager::Update() {
    // The reference is null from LoadLevel until the next level reports in, so no state action
    // updates without a level. The two methods below hold to the same rule.
    if (currentLevelManager) gameStateController->Tick();
}

void GameManager::LateUpdate() {
    if (currentLevelManager) gameStateController->LateTick();
}

void GameManager::FixedUpdate() {
    if (currentLevelManager) gameStateController->FixedTick();
}

void GameManager::OnDestroy() {
    auto& slot = platform::AppState<Slot>();
    // A newer instance may have taken the slot already; clearing it then would drop the one in
    // force.
    if (slot.instance.Get() == this) slot.instance = nullptr;
}

LevelManager* GameManager::CurrentLevelManager() const {
    LevelManager* level = currentLevelManager.Get();
    if (level == nullptr) {
        Logger::LogError("Level " + std::to_string(GetDataLevel().level) +
                         " does not have a LevelManager or Level has not been loaded!");
    }
    return level;
}

int32_t GameManager::CurrentLevel() const {
    return GetDataLevel().level;
}

DataLevel& GameManager::GetDataLevel() const {
    return PlayerData().GetDataLevel();
}

PlayerDataManager* GameManager::GetPlayerDataManager() const {
    return PlayerDataManager::Instance();
}

bool GameManager::IsRandomScaleLevel() const {
    // Inclusive: with the default of 20, display level 19 gives false and 20 gives true.
    return GetDataLevel().displayLevel >= randomScaleLevelMin;
}

int32_t GameManager::TotalTutorialLevels() const {
    return tutorialStartIndex < 0 ? 0 : levelStartIndex - tutorialStartIndex + 1;
}

void GameManager::LoadLevel() {
    // A second tap while a level is on its way would load a second level on top of it.
    if (isLevelLoading) return;
    isLevelLoading = true;
    SoundManager::Instance()->StopSound(SoundManager::GameSound::BGM);
    auto& scenes = platform::Scenes();
    // Position 0 is the master scene that holds this object, and position 1 is the level. On the
    // first load the count is 1 and nothing is unloaded.
    if (scenes.LoadedCount() > 1) scenes.Unload(scenes.LoadedAt(1));
    // Stops the ticks at once, so the old state's actions do not run against a level that is going
    // away.
    currentLevelManager = nullptr;
    // Additive loading keeps the master scene, and this object with it, in place.
    scenes.Load(GetCurrentLevelBuildIndex(GetDataLevel()), platform::LoadMode::Additive);
    if (UiController* ui = uiController.Get()) ui->OpenLoading(true);
    // Listeners registered with the broker before this point do not carry over into the next
    // level, so each level has to register its own.
    EventBroker::Instance()->RemoveAllListeners();
}

void GameManager::OnLevelFinishedLoading(LevelManager& levelManager) {
    // Set before the state change, so that the lobby's enter action can already reach the level
    // through CurrentLevelManager(). The loading flag drops only afterwards, so IsLevelLoading()
    // is still true during that enter pass.
    currentLevelManager = &levelManager;
    gameStateController->ChangeState(GameState::LOBBY);
    if (UiController* ui = uiController.Get()) ui->OpenLoading(false);
    isLevelLoading = false;
    Logger::Log("Finish loading!!!");
}

void GameManager::StartCurrentLevel() {
    Analytics::LogTapToPlay();
    // Needs a loaded level, as the result of CurrentLevelManager() is used directly.
    gameStateController->ChangeState(CurrentLevelManager()->IsPlayerRoleChoosable() ? GameState::CHOOSE_ROLE
                                                                                    : GameState::SHOW_ROLE);
}

void GameManager::EndCurrentLevel() {
    // Read first, so that the state change and the listeners all work from one result. The record
    // advances last, which means OnLevelEnd listeners still see the level that was just played.
    const LevelResult result = CurrentLevelManager()->Result();
    gameStateController->ChangeState(GameState::END_GAME);
    OnLevelEnd.Raise(result);
    if (result == LevelResult::Win) IncreaseLevel();
}

void GameManager::Revive() {
    // The state changes before the event, so OnRevive listeners run after the revive state's enter
    // pass.
    gameStateController->ChangeState(GameState::REVIVE);
    OnRevive.Raise();
}

void GameManager::Pause() {
    platform::Time::SetScale(0.f);
    if (UiController* ui = uiController.Get(); ui != nullptr && ui->canvasController) {
        ui->canvasController->SetActive(false);
    }
    InputManager::ResetJoystick();
}

void GameManager::Resume() {
    // Restored ahead of the early returns, so time runs again even where the controls stay hidden.
    platform::Time::SetScale(1.f);
    const FSMState* state = gameStateController->CurrentState();
    // Before the first level has reported in there is no play to give controls back to.
    if (state == nullptr) return;
    // The cast holds because GameFSM uses the GameState values as its state ids.
    const auto current = GameState(state->GetId());
    if (current == GameState::LOBBY || current == GameState::END_GAME) return;
    if (UiController* ui = uiController.Get(); ui != nullptr && ui->canvasController) {
        ui->canvasController->SetActive(true);
    }
}

void GameManager::QuitLevel() {
    // Quitting can follow Pause, and a scale left at 0 would carry into the reloaded level.
    platform::Time::SetScale(1.f);
    if (UiController* ui = uiController.Get(); ui != nullptr && ui->levelInfoDisplay) {
        ui->levelInfoDisplay->Show(false);
    }
    if (SideQuestManager* quests = SideQuestManager::Instance()) quests->Hide();
    // The event is raised without entering END_GAME, and the record is not advanced, so LoadLevel
    // picks the same level again. It comes before LoadLevel because that clears the current level,
    // which listeners may still want.
    OnLevelEnd.Raise(LevelResult::Lose);
    LoadLevel();
}

void GameManager::ToggleMusic(bool isOn) {
    PlayerData().SetMusicSetting(isOn);
}

void GameManager::ToggleSound(bool isOn) {
    PlayerData().SetSoundSetting(isOn);
}

void GameManager::OnKeyCollected() {
    // A reference to the live record, so the flag is visible right away; SetDataLevel then hands
    // it over for storing.
    DataLevel& record = PlayerData().GetDataLevel();
    record.isKeyCollected = true;
    PlayerData().SetDataLevel(record);
}

void GameManager::SpawnEffWin(platform::Transform& playerTransform) {
    // A player at (2, 0, 5) gets the effect at (2, 8, 13).
    const platform::Vec3 position = playerTransform.Position() + kWinEffectOffset;
    if (platform::GameObject* effect = objFxWin.Get()) {
        // Deactivating and activating again restarts the effect.
        effect->SetActive(false);
        effect->SetPosition(position);
        effect->SetActive(true);
        return;
    }
    // A build without a win effect still ends its levels.
    if (!fxWinPrefab) return;
    // Kept for later wins, which take the branch above and reuse this object instead of creating
    // another.
    objFxWin = &fxWinPrefab.Instantiate(position);
}

void GameManager::LoadBannerAds() {
    if (!PlayerData().IsNoAds()) AdManager::Instance()->ShowBanner(kBannerId);
}

bool GameManager::ShowInterAds(const std::string& placement) {
    if (PlayerData().IsNoAds()) return false;
    return AdManager::Instance()->ShowInterstitial(placement, kInterstitialId);
}

bool GameManager::ShowInterAdsEndGame(const std::string& placement) {
    // ShowInterAds makes the same test, but it is needed here too: without it the joystick would
    // be reset for players who get no ad.
    if (PlayerData().IsNoAds()) return false;
    InputManager::ResetJoystick();
    return ShowInterAds(placement);
}

// Built anew for each call, so changed settings count from the next call on. The record and the
// loop bag live outside it and last between calls.
LevelOrder GameManager::Order(DataLevel& record) {
    return LevelOrder({.bonusStepInterstitial = bonusStepInterstitial,
                       .bonusStartIndex = bonusStartIndex,
                       .tutorialStartIndex = tutorialStartIndex,
                       .levelStartIndex = levelStartIndex,
                       .loopLevelMin = loopLevelMin,
                       .sceneCount = platform::Scenes().BuildCount()},
                      levelStore, record, listLevelRandom);
}

int32_t GameManager::GetCurrentLevelBuildIndex(const DataLevel& dataLevel) {
    // Two records are involved: the argument says which scene is wanted, while the root's own
    // record is the one that may be advanced. LoadLevel passes the root's record as both.
    return Order(GetDataLevel()).BuildIndex(dataLevel);
}

void GameManager::IncreaseLevel() {
    Order(GetDataLevel()).Increase();
}

int32_t GameManager::GetNextNormalLevel() {
    return Order(GetDataLevel()).NextNormalLevel();
}

void GameManager::UpdateDataLevel(DataLevel& dataLevel) {
    Order(GetDataLevel()).SetUp(dataLevel);
}

}  // namespace game
