#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "characters/CharacterPosition.h"
#include "characters/CharacterProperty.h"
#include "characters/Role.h"
#include "core/level/LevelResult.h"
#include "core/level/detail/SideCount.h"
#include "platform/scene/Application.h"
#include "platform/scene/Component.h"

namespace game {

class BreakableObject;
class Character;
class Collectible;
class CollectibleSpawnerManager;
class LevelDifficulty;
class SideQuestManager;
class WeaponPickerManager;

/// The controller of the loaded level scene: assigns roles, spawns the cast onto the navigation mesh, runs the level
/// clock and the mid-level interstitial timer, and decides the match. The instance created last is the one in force.
class LevelManager : public platform::Component {
public:
    /// Null when there is none.
    static LevelManager* Instance() { return platform::AppState<Slot>().instance.Get(); }
    /// Hash of the animator parameter "AtkSpeed".
    static int32_t AtkSpeedAnimatorHashed();

    /// Odds that one request for the level's key is granted; it is granted once per level at most.
    static constexpr float kKeySpawnChance = 0.3f;
    /// Characters are placed on the navigation mesh within this many world units of their spawn points.
    static constexpr float kSpawnSampleDistance = 30.f;
    /// Delay of the side quests after the level starts, in game seconds.
    static constexpr float kSideQuestDelay = 3.6f;

    // Set on the scene object.
    platform::Vec3 mapCenter{0.f};
    float mapSize = 48.62f;  ///< Side of the playing square, in world units.
    float minDistance = 10.f;
    platform::Ref<platform::GameObject> mapCamera;             ///< The lobby overview's pose; deactivated at creation.
    platform::Ref<platform::GameObject> radarCamera;           ///< Shown while the big radar is open.
    float levelTime = 60.f;                                    ///< Game seconds on the level clock.
    bool adsInMiddle = false;                                  ///< Runs the mid-level interstitial timer.
    std::shared_ptr<LevelDifficulty> overrideLevelDifficulty;  ///< Replaces the game root's difficulties when set.
    float aiDelayAttackTime = 0.2f;
    bool canAIAttack = true;  ///< Computer characters may kill.
    /// The cast. Only the total amount (player included) and the total of `NextBot` amounts are used.
    std::vector<CharacterProperty> characterProperty;
    bool isRandomPlayerRole = false;
    bool isForcePlayerRole = false;
    Role playerRole = Role::NextBot;  ///< A fixed player role, and the role that was assigned.
    int32_t playerWeaponIndex = -1;   ///< The player's weapon model; 0 for a killer, -1 after a revive.
    std::vector<CharacterPosition> characterPositions;  ///< Entry 0 is the spawn centre of the early levels.
    platform::Ref<CollectibleSpawnerManager> collectibleSpawnerManager;
    platform::Ref<WeaponPickerManager> weaponPickerManager;
    platform::Ref<SideQuestManager> sideQuestManager;
    float levelStartTime = 0.f;

    const std::vector<platform::Ref<Character>>& Characters() const { return characters; }
    /// Also entry 0 of `Characters`.
    Character* Player() const { return player.Get(); }
    LevelDifficulty* GetLevelDifficulty() const { return levelDifficulty.get(); }
    WeaponPickerManager* GetWeaponPickerManager() const { return weaponPickerManager.Get(); }
    int32_t ZombieCount() const { return zombieCount; }
    int32_t HumanCount() const { return humanCount; }
    /// Game seconds left on the clock.
    float GameTime() const { return gameTime; }
    /// Never below 0.
    void SetGameTime(float seconds);
    float AIDelayAttackTime() const { return aiDelayAttackTime; }
    LevelResult Result() const { return result; }
    const platform::Vec3& MapCenter() const { return mapCenter; }
    float MapSize() const { return mapSize; }
    platform::GameObject* MapCamera() const { return mapCamera.Get(); }
    std::vector<platform::Ref<Collectible>>& Collectibles() { return collectibles; }
    const std::vector<platform::Ref<BreakableObject>>& BreakableObjects() const { return breakableObjects; }
    /// Where the player stood when the level was decided, on the navigation mesh.
    const platform::Vec3& PlayerDiePose() const { return playerDiePose; }

    /// The level is a bonus level.
    bool IsSpecialLevel() const;
    /// The cast has two or more entries and the role is not forced.
    bool IsPlayerRoleChoosable() const;
    bool CanRevive() const { return !isRevived; }

    /// Assigns the roles, spawns the cast, sets difficulty and clock, and starts the weapon-pickup and side-quest
    /// timers.
    virtual void StartLevel();
    /// Decides the match; after a slow-motion finish when the player made the last kill, ends the level.
    virtual void EndGame(LevelResult levelResult);
    /// Brings the player back at its death point.
    void Revive();
    /// True at most once per level, with `kKeySpawnChance` per request.
    bool RequestKeySpawn();
    /// Every frame of play: runs the mid-level interstitial timer.
    void CheckTimeShowAdInter();
    /// At the end of the interstitial countdown.
    void ShowAdsInGame();
    /// Restarts the interstitial timer and cancels a pending countdown.
    void ResetTimeShowAd();
    void OpenBigRadar();
    void HideBigRadar();
    /// Nothing calls it: both side counts to 0 and the match undecided.
    void ResetLevelState();
    /// Nothing calls it: once `levelTime` game seconds have passed (twice that for a killer player), ends the level,
    /// won by a human player and lost by a killer.
    void StartTimeCounter();

protected:
    struct Slot {
        platform::Ref<LevelManager> instance;
    };

    void Awake() override;
    /// Reports in to the game root once the scene has started.
    void Start() override;
    /// Decides a revived match once play has resumed.
    void Update() override;
    void OnDestroy() override;
    virtual void SetUpLevelEnvironment();
    virtual void SpawnCharacters(Role playerRole);

    platform::Ref<Character> player;
    std::vector<platform::Ref<Character>> characters;
    int32_t totalCharacter = 0;
    bool isRevived = false;
    bool isKeyRequestAccepted = false;
    std::vector<platform::Ref<Collectible>> collectibles;  ///< The level's live pickups.
    float gameTime = 0.f;                                  ///< Game seconds.
    float timeShowAd = 0.f;                                ///< Game seconds of the interstitial timer.
    platform::Ref<Character> lastKiller;
    platform::Ref<Character> lastVictim;
    std::shared_ptr<LevelDifficulty> levelDifficulty;
    int32_t zombieCount = 0;
    int32_t humanCount = 0;
    LevelResult result = LevelResult::NotDecided;
    std::vector<platform::Ref<BreakableObject>> breakableObjects;
    platform::Vec3 playerDiePose{0.f};

private:
    /// The configured role, or a random one that sticks for the following starts.
    Role ChoosePlayerRole();
    /// On the navigation mesh near `point`, at height 0, facing the map's back, then live again.
    void SetUpCharacterAt(Character& character, const platform::Vec3& point);
    void GiveRole(Character& character, Role role, bool isPlayer, int32_t& killersPlaced);
    void SpawnPickups();
    /// Position of `character` in `characters`; the cast's size for any other body.
    size_t CastIndex(const Character& character) const;
    void OnCharacterRoleChanged(Character& character, Role role);
    void OnCharacterDie(Character& victim, Character* killer);
    void SyncCounts();
    /// Ends the match when the player is dead or one side is gone.
    void CheckResult();
    platform::Routine SpawnWeaponPickerAfterDelay();
    platform::Routine SlowMotionFinish();
    platform::Routine EndWhenTimeIsUp();

    detail::SideCount sideCount;
    /// Set by a revive: the match is decided again once play resumes with the player back.
    bool isResultCheckPending = false;
    /// A frame of play has passed while the check was pending.
    bool hasPlayResumed = false;
};

}  // namespace game
