#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/PlatformTypes.h"
#include "core/data/DataLevel.h"
#include "core/data/Stats.h"
#include "core/flow/GameState.h"
#include "core/flow/LevelOrder.h"
#include "core/level/LevelResult.h"
#include "platform/scene/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Template.h"

namespace game {

class CameraConfig;
class CameraController;
class Character;
class CharactersContainer;
class CollectibleContainer;
class DataTextureSkin;
class GameFSM;
class LevelDifficulty;
class LevelManager;
class NextBotData;
class PlayerDataManager;
class Profile;
class RoleData;
class UiController;

/// The game root in the master scene: the game-state machine, the character factory, the pickup pool, the player's
/// profile and upgrades, and level loading and progression. It advances the machine only while a level is loaded, and
/// hosts the game states' routines so that they outlive the level. The instance created last is the one in force.
class GameManager : public platform::Component {
public:
    /// Null when there is none.
    static GameManager* Instance() { return platform::AppState<Slot>().instance.Get(); }

    GameManager();
    ~GameManager() override;

    // Set on the scene object.
    platform::Ref<UiController> uiController;
    platform::Ref<CameraController> mainCamera;
    std::shared_ptr<CameraConfig> cameraConfig;
    std::vector<std::shared_ptr<RoleData>> roleDatas;  ///< Indexed by `Role` value.
    std::shared_ptr<LevelDifficulty> humanLevelDifficulty;
    std::shared_ptr<LevelDifficulty> zombieLevelDifficulty;
    int32_t coinInitial = 50;   ///< Coins for a stat's first upgrade level.
    int32_t coinIncrease = 50;  ///< Coins more for each level a stat already has.
    /// Normal levels between bonus levels, one entry per bonus visit; the last entry repeats.
    std::vector<int32_t> bonusStepInterstitial{5};
    /// Build indices of the first bonus, tutorial and normal level scene; a negative one means that kind is absent.
    int32_t bonusStartIndex = 1;
    int32_t tutorialStartIndex = 3;
    int32_t levelStartIndex = 4;
    int32_t loopLevelMin = 5;  ///< The lowest normal level that the loop mode draws.
    int32_t randomScaleLevelMin = 20;
    std::vector<int32_t> loopExceptionLevels;
    float aiChaseChance = 0.25f;
    float aiChaseTime = 0.5f;             ///< Seconds.
    float aiDetectToChaseRange = 10.f;    ///< World units.
    float playerChanceToBeZombie = 0.4f;  ///< Chance that a randomly assigned player role is a killer.
    std::vector<platform::TemplateOf<Character>> characterPrefabs;  ///< Entry 0 is the player's body.
    std::vector<platform::Template> collectiblePrefabs;
    std::shared_ptr<DataTextureSkin> dataTextureSkin;
    std::shared_ptr<NextBotData> nextBotData;
    platform::Template fxWinPrefab;
    platform::Ref<platform::GameObject> objFxWin;  ///< Made on first use.

    /// Raised when a level ends, with its result; also `Lose` when the player quits a level.
    platform::Event<LevelResult> OnLevelEnd;
    /// Raised after a rewarded revive.
    platform::Event<> OnRevive;

    /// The loaded level's controller; null (reported silently) while none is loaded.
    LevelManager* CurrentLevelManager() const;
    int32_t CurrentLevel() const;
    /// True from the start of a level load until the level reports in; drops, popups and level objects wait meanwhile.
    bool IsLevelLoading() const { return isLevelLoading; }
    DataLevel& GetDataLevel() const;
    GameFSM& GameStateController() const { return *gameStateController; }
    PlayerDataManager* GetPlayerDataManager() const;
    CameraController* MainCamera() const { return mainCamera.Get(); }
    UiController* GetUiController() const { return uiController.Get(); }
    CharactersContainer& CharacterPool() const { return *characterPool; }
    const std::vector<platform::TemplateOf<Character>>& CharacterPrefabs() const { return characterPrefabs; }
    CollectibleContainer& CollectiblePool() const { return *collectiblePool; }
    const std::vector<platform::Template>& CollectiblePrefabs() const { return collectiblePrefabs; }
    Profile& GetProfile() const { return *profile; }
    /// The player's upgrades, shared by the whole run.
    static Stats& GetStats() { return platform::AppState<Slot>().stats; }
    int32_t CoinInitial() const { return coinInitial; }
    int32_t CoinIncrease() const { return coinIncrease; }
    bool IsRandomScaleLevel() const;
    float AIChaseChance() const { return aiChaseChance; }
    float AIChaseTime() const { return aiChaseTime; }
    float AIDetectToChaseRange() const { return aiDetectToChaseRange; }
    GameMode CurrentGameMode = GameMode::NONE;
    /// 0 when there are no tutorials.
    int32_t TotalTutorialLevels() const;

    /// Unloads the previous level and starts loading the current one additively, behind the loading overlay.
    void LoadLevel();
    /// The level's controller reports in once its scene has started: the lobby begins.
    void OnLevelFinishedLoading(LevelManager& levelManager);
    /// The lobby's play button: the role choice when the level allows it, else the role screen.
    void StartCurrentLevel();
    /// Enters `END_GAME`, raises `OnLevelEnd` with the level's result and, on a win, advances the level record.
    void EndCurrentLevel();
    /// Enters `REVIVE`.
    void Revive();
    /// Time scale 0, in-play controls hidden, joystick reset.
    void Pause();
    /// Time scale 1; the in-play controls come back unless the state is `LOBBY` or `END_GAME`.
    void Resume();
    /// Counts the level as lost and loads it again.
    void QuitLevel();
    void ToggleMusic(bool isOn);
    void ToggleSound(bool isOn);
    /// The level's key pickup was taken; saved at once.
    void OnKeyCollected();
    /// The win effect at the player.
    void SpawnEffWin(platform::Transform& playerTransform);
    /// The banner, unless ads are switched off.
    void LoadBannerAds();
    /// True when an interstitial was shown for `placement`.
    bool ShowInterAds(const std::string& placement);
    /// As `ShowInterAds`, resetting the joystick first.
    bool ShowInterAdsEndGame(const std::string& placement);

    /// The build index of the scene of that level record. A kind that the build lacks is skipped by advancing the
    /// game root's record, which is then saved.
    int32_t GetCurrentLevelBuildIndex(const DataLevel& dataLevel);
    /// Advances the level record after a win and stores it.
    void IncreaseLevel();
    int32_t GetNextNormalLevel();
    /// Sets up a record that was never set up, and saves it.
    void UpdateDataLevel(DataLevel& dataLevel);

private:
    struct Slot {
        platform::Ref<GameManager> instance;
        Stats stats;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    /// The level road over this root's settings, the stored record and the loop bag.
    LevelOrder Order(DataLevel& record);

    platform::Ref<LevelManager> currentLevelManager;
    std::unique_ptr<GameFSM> gameStateController;
    std::unique_ptr<CharactersContainer> characterPool;
    std::unique_ptr<CollectibleContainer> collectiblePool;
    std::unique_ptr<Profile> profile;
    std::vector<int32_t> listLevelRandom;  ///< The loop mode's bag; not persisted.
    bool isLevelLoading = false;
    LevelOrder::Store levelStore;  ///< The player data's record and highest level reached.
};

}  // namespace game
