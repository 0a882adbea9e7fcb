/*
 * Runs one level from scene load to its result. Start subscribes to role changes and deaths and
 * reports the level loaded; StartLevel later settles the player's role, clock and difficulty and
 * places the cast from the character pool. Role changes and deaths go through sideCount, whose
 * totals SyncCounts copies out and CheckResult turns into a result. EndGame accepts the first
 * result, then ends the level at once or after a slow-motion finish. Revive reopens that result,
 * and Update holds back the next decision until play resumes. A member's index in characters is
 * also its index in sideCount.
 */
#include "core/level/LevelManager.h"

#include <algorithm>

#include "characters/Character.h"
#include "characters/CharactersContainer.h"
#include "characters/Spawner.h"
#include "characters/death/DiePoser.h"
#include "characters/look/SkinChanger.h"
#include "core/camera/CameraController.h"
#include "core/data/DataLevel.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/input/InputManager.h"
#include "core/level/EnumUti.h"
#include "core/level/LevelDifficulty.h"
#include "core/level/detail/CastPlan.h"
#include "core/shared/EventBroker.h"
#include "core/shared/PrefabStorage.h"
#include "core/util/ListUlti.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleContainer.h"
#include "pickups/collect/CollectibleParameter.h"
#include "pickups/collect/CollectibleSpawnerManager.h"
#include "pickups/quest/SideQuestManager.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "services/ads/InterIngame.h"
#include "ui/UiController.h"
#include "ui/ingame/WorldspaceHealthBar.h"
#include "ui/screens/UiMainLobby.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/breakable/BreakableObject.h"
#include "weapons/pickers/WeaponPickerManager.h"

namespace game {

namespace {

/// A killer player gets this much more time on the clock than a human one.
constexpr float kKillerClockFactor = 1.5f;
/// Seconds left on a revived killer player's clock that had run out.
constexpr float kRevivedKillerClock = 15.f;
/// Up to this display level the player starts at the cast's first spawn point.
constexpr int kLastLevelWithFixedStart = 2;
/// Odds that a randomly assigned human player is a plain gunner.
constexpr float kPlainGunnerChance = 0.25f;
/// Game seconds of play after which the interstitial countdown shows.
constexpr float kAdIntervalSeconds = 45.f;
/// Facing of every placed character, in degrees about the vertical axis.
constexpr float kSpawnYaw = 180.f;

// The slow-motion finish: the camera turns to a point this far above the victim while the time scale drops to the
// low point and comes back; its steps run in real time and its waits in game time. The fixed step follows the scale so
// that physics stays smooth.
constexpr float kFinishLookHeight = 1.f;
constexpr float kFinishTurnSeconds = 0.2f;
constexpr float kFinishLowScale = 0.1f;
constexpr float kFinishSlowSeconds = 0.2f;
constexpr float kFinishRecoverSeconds = 0.1f;
// At scale 1 the fixed step is 0.02 s and at 0.1 it is 0.002 s, so physics keeps 50 steps per real
// second.
constexpr float kFixedStepPerScale = 0.02f;

GameManager* Game() {
    return GameManager::Instance();
}

int DisplayLevel() {
    const GameManager* gameManager = Game();
    return gameManager ? gameManager->GetDataLevel().displayLevel : 1;
}

bool IsKeyPickup(const Collectible& collectible) {
    if (!collectible.parameter) return false;
    const auto& resources = collectible.parameter->containedResourses;
    return std::any_of(resources.begin(), resources.end(), [](const CollectibleResource& resource) {
        return resource.collectibleType == CollectibleType::Key;
    });
}

void SetTimeScale(float scale) {
    platform::Time::SetScale(scale);
    platform::Time::SetFixedDelta(kFixedStepPerScale * scale);
}

// Starts from whatever the scale is now. The tween must run in real time, or it would slow itself
// down along with the game clock it is changing.
platform::Tween TweenTimeScale(const platform::Object& owner, float to, float seconds, platform::Ease ease) {
    platform::Tween tween = platform::tween::To(
        owner, [] { return platform::Time::Scale(); }, &SetTimeScale, to, seconds);
    tween.SetEase(ease).SetRealTime();
    return tween;
}

}  // namespace

int32_t LevelManager::AtkSpeedAnimatorHashed() {
    static const int32_t kHash = platform::Animator::Hash("AtkSpeed");
    return kHash;
}

void LevelManager::SetGameTime(float seconds) {
    gameTime = std::max(seconds, 0.f);
}

bool LevelManager::IsSpecialLevel() const {
    const GameManager* gameManager = Game();
    return gameManager && gameManager->GetDataLevel().levelType == LevelType::Bonus;
}

// A random draw in ChoosePlayerRole also sets isForcePlayerRole, so the choice closes once the
// level has started.
bool LevelManager::IsPlayerRoleChoosable() const {
    return characterProperty.size() >= 2 && !isForcePlayerRole;
}

void LevelManager::Awake() {
    if (platform::GameObject* lobbyView = mapCamera.Get()) lobbyView->SetActive(false);
    platform::AppState<Slot>().instance = this;
}

void LevelManager::Start() {
    const PrefabStorage* storage = PrefabStorage::Instance();
    if (storage && !storage->mapEnvironments.empty()) {
        const auto count = int(storage->mapEnvironments.size());
        // Skies repeat by level, and the index stays in range even below zero: with 4 skies, level
        // 6 takes index 2 and level -1 takes 3.
        const int index = ((DisplayLevel() % count) + count) % count;
        platform::RenderSettings::SetSky(storage->mapEnvironments[size_t(index)].skybox);
    }

    Character::OnRoleChanged().Add(this, &LevelManager::OnCharacterRoleChanged);
    Character::OnDie().Add(this, &LevelManager::OnCharacterDie);

    // Counts, result and pickups are set before OnLevelFinishedLoading hands the level over, so
    // the game manager does not see stale ones.
    SetUpLevelEnvironment();

    if (GameManager* gameManager = Game()) {
        gameManager->OnLevelFinishedLoading(*this);
        // Each level offers the lobby's play button anew, whatever the last one left of it.
        const UiController* ui = gameManager->GetUiController();
        const UiMainLobby* lobby = ui ? ui->uiMainLobby.Get() : nullptr;
        if (platform::Button* play = lobby ? lobby->BtnPlay() : nullptr) play->Node().SetActive(true);
    }

    if (EventBroker* broker = EventBroker::Instance()) {
        broker->OnOpenBigRadar.Add(this, &LevelManager::OpenBigRadar);
        broker->OnCloseBigRadar.Add(this, &LevelManager::HideBigRadar);
    }
}

void LevelManager::SetUpLevelEnvironment() {
    sideCount.Reset(0);
    SyncCounts();
    result = LevelResult::NotDecided;
    SpawnPickups();
    breakableObjects.clear();
    for (BreakableObject* breakable : platform::Scenes().FindAll<BreakableObject>()) {
        breakableObjects.emplace_back(breakable);
    }
}

void LevelManager::SpawnPickups() {
    if (!collectibleSpawnerManager) return;
    collectibles = collectibleSpawnerManager->GetCollectibles();
    const GameManager* gameManager = Game();
    const bool isKeyTaken = gameManager && gameManager->GetDataLevel().isKeyCollected;
    for (const platform::Ref<Collectible>& entry : collectibles) {
        Collectible* collectible = entry.Get();
        if (!collectible) continue;
        if (collectible->parameter && collectible->parameter->delayFirstSpawnTime > 0.f) {
            collectible->DelayedSpawn(collectible->parameter->delayFirstSpawnTime);
        } else {
            collectible->Respawn();
        }
        // A key already taken is marked as collected by nobody, after the spawn call so that the
        // spawn does not have the last word.
        if (isKeyTaken && IsKeyPickup(*collectible)) collectible->GetCollected(nullptr);
    }
}

void LevelManager::StartLevel() {
    // Leftovers from an earlier level go, so the first killer drawn refills the bag for the
    // present display level.
    EnumUti::ResetKillerRole();
    playerRole = ChoosePlayerRole();

    const bool isHumanPlayer = EnumUti::IsHuman(playerRole);
    SetGameTime(isHumanPlayer ? levelTime : levelTime * kKillerClockFactor);
    // The level's own asset wins over the one for the player's side. It must be settled before
    // SpawnWeaponPickerAfterDelay starts, which reads its delay from it; without an asset the
    // delay is 0.
    if (overrideLevelDifficulty) {
        levelDifficulty = overrideLevelDifficulty;
    } else if (const GameManager* gameManager = Game()) {
        levelDifficulty = isHumanPlayer ? gameManager->humanLevelDifficulty : gameManager->zombieLevelDifficulty;
    }

    SpawnCharacters(playerRole);
    StartRoutine(SpawnWeaponPickerAfterDelay());
    if (SideQuestManager* sideQuests = SideQuestManager::Instance()) sideQuests->DelayInit();
    timeShowAd = 0.f;
}

Role LevelManager::ChoosePlayerRole() {
    if (isForcePlayerRole) return playerRole;
    isForcePlayerRole = true;
    const float zombieChance = Game() ? Game()->playerChanceToBeZombie : 0.4f;
    // With a chance of 0.4, 40% become killers, 15% (a quarter of the remaining 60%) plain
    // gunners, and 45% take a role from the human pool.
    if (platform::Random().Range(0.f, 1.f) < zombieChance) {
        playerWeaponIndex = 0;
        return EnumUti::RandomKillerRole();
    }
    if (platform::Random().Range(0.f, 1.f) < kPlainGunnerChance) return Role::Gunner;
    return EnumUti::RandomHumanRole();
}

platform::Routine LevelManager::SpawnWeaponPickerAfterDelay() {
    co_await platform::WaitSeconds(levelDifficulty ? levelDifficulty->WeaponSpawnTime() : 0.f);
    if (WeaponPickerManager* picker = weaponPickerManager.Get()) picker->Spawn();
}

void LevelManager::SpawnCharacters(Role role) {
    GameManager* gameManager = Game();
    if (!gameManager) return;
    const detail::CastPlan plan = detail::CastPlan::Of(characterProperty, !EnumUti::IsHuman(role));
    totalCharacter = plan.total;
    if (plan.total <= 0) return;

    std::vector<platform::Vec3> points =
        DisplayLevel() <= kLastLevelWithFixedStart && !characterPositions.empty()
            ? Spawner::GetRandomSpawnPosition(plan.total, characterPositions.front().Position())
            : Spawner::GetRandomSpawnPosition(plan.total);
    points = ListUlti::GetRandom(points, plan.total);
    // A map with too little room for its cast puts the rest at its centre.
    points.resize(size_t(plan.total), mapCenter);

    // Sized before any role is given, because GiveRole and the role change event address sideCount
    // by cast index.
    sideCount.Reset(plan.total);
    SyncCounts();
    characters.assign(size_t(plan.total), nullptr);
    int32_t killersPlaced = 0;

    // Each body joins the cast before it takes its role, so that the role change is counted.
    Character& playerBody = gameManager->CharacterPool().GetCharacter(role, true);
    player = playerBody;
    characters[0] = playerBody;
    SetUpCharacterAt(playerBody, points[0]);
    GiveRole(playerBody, role, true, killersPlaced);

    for (size_t i = 1; i < size_t(plan.total); ++i) {
        // Killers are placed first, and a killer player has already used one place: of 5 with 2
        // killers, body 1 is a killer and 2 to 4 are human; with a human player, bodies 1 and 2
        // are the killers.
        const Role castRole = killersPlaced < plan.killers ? EnumUti::RandomKillerRole() : EnumUti::RandomHumanRole();
        Character& body = gameManager->CharacterPool().GetCharacter(castRole, false);
        characters[i] = body;
        SetUpCharacterAt(body, points[i]);
        GiveRole(body, castRole, false, killersPlaced);
    }
}

// Readies a pooled body for play: the move and turn sit between BeginReTransform and
// EndReTransform, and the body is active before Renew runs. Height is forced to 0, whether or not
// the mesh was hit.
void LevelManager::SetUpCharacterAt(Character& character, const platform::Vec3& point) {
    character.BeginReTransform();
    platform::NavMeshHit hit;
    // Without mesh nearby the body stays at its spawn point.
    platform::Vec3 at = platform::NavMesh::SamplePosition(point, kSpawnSampleDistance, hit) ? hit.position : point;
    at.y = 0.f;
    character.SetPosition(at);
    character.Node().SetRotation(platform::Euler(0.f, kSpawnYaw, 0.f));
    character.EndReTransform();
    character.Node().SetActive(true);
    character.Renew(true);
}

// Equips first, then changes the role, which can come back through OnCharacterRoleChanged.
// killersPlaced goes up for a non-human role and is what SpawnCharacters compares with its plan.
void LevelManager::GiveRole(Character& character, Role role, bool isPlayer, int32_t& killersPlaced) {
    if (SkinChanger* skin = character.GetSkinChanger()) {
        if (isPlayer) {
            skin->ChangeWeapon(int(playerWeaponIndex), role);
        } else {
            skin->ChangeWeapon(role);
        }
    }
    character.SetRole(role);
    // A body that already had this role raises no change; it is counted on its side all the same.
    sideCount.ChangeRole(CastIndex(character), role);
    SyncCounts();
    if (!EnumUti::IsHuman(role)) killersPlaced += 1;
    if (auto* healthBar = character.Node().GetInChildren<WorldspaceHealthBar>(true)) healthBar->Init(character);
}

// Searches by identity. A character outside the cast gets the size, one past the last index, which
// callers hand on to sideCount.
size_t LevelManager::CastIndex(const Character& character) const {
    for (size_t i = 0; i < characters.size(); ++i) {
        if (characters[i].Get() == &character) return i;
    }
    return characters.size();
}

void LevelManager::OnCharacterRoleChanged(Character& character, Role role) {
    if (!sideCount.ChangeRole(CastIndex(character), role)) return;
    SyncCounts();
    CheckResult();
}

void LevelManager::OnCharacterDie(Character& victim, Character* killer) {
    if (!sideCount.Die(CastIndex(victim))) return;
    // Recorded before CheckResult, since EndGame picks the finish from lastKiller and the finish
    // looks at lastVictim.
    lastKiller = killer;
    lastVictim = victim;
    SyncCounts();
    CheckResult();
}

void LevelManager::SyncCounts() {
    humanCount = sideCount.Humans();
    zombieCount = sideCount.Killers();
}

// Called after each counted death or role change, and by Update after a revive. A missing body
// counts as not alive, with playerRole standing in for its role.
void LevelManager::CheckResult() {
    // After a revive the match waits for play to resume, when the player's body is back.
    if (result != LevelResult::NotDecided || isResultCheckPending) return;
    const Character* body = player.Get();
    const LevelResult decided =
        sideCount.Decide(body != nullptr, body && body->IsAlive(), body ? body->GetRole() : playerRole);
    if (decided != LevelResult::NotDecided) EndGame(decided);
}

// Makes the decision that Revive put off. With the body still dead, the first frame in play only
// sets hasPlayResumed and the second decides; a living or missing body is decided on in the first.
void LevelManager::Update() {
    if (!isResultCheckPending) return;
    const GameManager* gameManager = Game();
    if (!gameManager || gameManager->GameStateController().CurrentGameState != GameState::IN_GAME) return;
    // The revived body is back a frame after the recount; a player still dead a frame into play stays dead.
    const Character* body = player.Get();
    if (body && !body->IsAlive() && !hasPlayResumed) {
        hasPlayResumed = true;
        return;
    }
    isResultCheckPending = false;
    hasPlayResumed = false;
    CheckResult();
}

// The first result stands until it is cleared, so the timer and a last death cannot both end the
// level.
void LevelManager::EndGame(LevelResult levelResult) {
    if (result != LevelResult::NotDecided) return;

    if (const Character* body = player.Get()) {
        // Revive puts the player back here, so the spot is moved onto the navigation mesh, with no
        // limit on distance.
        playerDiePose = body->Node().Position();
        platform::NavMeshHit hit;
        if (platform::NavMesh::SamplePosition(playerDiePose, platform::kInfinity, hit)) playerDiePose = hit.position;
    }

    // Set before the slow-motion finish starts: deaths during it still change the counts, but not
    // the result.
    result = levelResult;
    isResultCheckPending = false;
    hasPlayResumed = false;
    // Stops the time limit and a pending weapon spawn. It has to come before SlowMotionFinish is
    // started, which it would stop as well.
    StopAllRoutines();
    GameManager* gameManager = Game();
    if (gameManager) {
        if (CameraController* rig = gameManager->MainCamera()) rig->isTweening = true;
    }

    // The first test keeps a death without a killer from matching a missing player. If the last
    // kill was the player's, the finish plays and ends the level itself; otherwise the level ends
    // now.
    if (lastKiller && lastKiller.Get() == player.Get()) {
        StartRoutine(SlowMotionFinish());
    } else if (gameManager) {
        gameManager->EndCurrentLevel();
    }
}

// Slows time around the last victim, then ends the level. The waits outlast the tweens because
// they count game time: slowing from 1 to 0.1, the first 0.2 real seconds yield about 0.08 game
// seconds, and the remaining 0.12 take some 1.2 more real seconds at a tenth of the speed.
platform::Routine LevelManager::SlowMotionFinish() {
    timeShowAd = 0.f;
    if (Character* body = player.Get()) body->SetCanMove(false);
    CameraController* rig = Game() ? Game()->MainCamera() : nullptr;
    if (rig) {
        rig->SetFollow(false);
        if (const Character* victim = lastVictim.Get()) {
            const platform::Vec3 lookAt = victim->Node().Position() + platform::Vec3(0.f, kFinishLookHeight, 0.f);
            platform::tween::LookAt(rig->Node(), lookAt, kFinishTurnSeconds);
        }
    }

    TweenTimeScale(*this, kFinishLowScale, kFinishSlowSeconds, platform::Ease::OutQuad);
    co_await platform::WaitSeconds(kFinishSlowSeconds);
    TweenTimeScale(*this, 1.f, kFinishRecoverSeconds, platform::Ease::InQuad);
    co_await platform::WaitSeconds(kFinishRecoverSeconds);

    platform::Time::SetScale(1.f);
    // Looked up again, since the camera may have gone during the waits.
    rig = Game() ? Game()->MainCamera() : nullptr;
    if (rig) rig->SetFollow(true);
    if (GameManager* gameManager = Game()) gameManager->EndCurrentLevel();
}

void LevelManager::ResetLevelState() {
    zombieCount = 0;
    humanCount = 0;
    result = LevelResult::NotDecided;
}

// EndGame stops this routine, so it has to be started again for play after a revive to have a time
// limit.
void LevelManager::StartTimeCounter() {
    StartRoutine(EndWhenTimeIsUp());
}

platform::Routine LevelManager::EndWhenTimeIsUp() {
    const bool isHumanPlayer = EnumUti::IsHuman(playerRole);
    // A killer has twice as long to hunt.
    co_await platform::WaitSeconds(isHumanPlayer ? levelTime : 2.f * levelTime);
    EndGame(isHumanPlayer ? LevelResult::Win : LevelResult::Lose);
}

// Puts the match back to undecided with the survivors as they are. The recount is taken from the
// bodies, not from earlier totals, and deciding is left to Update.
void LevelManager::Revive() {
    Character* body = player.Get();
    if (body) body->SetPosition(playerDiePose);
    playerWeaponIndex = -1;

    // The player's body comes back a frame later; it is counted as living already.
    std::vector<detail::SideCount::Member> cast;
    cast.reserve(characters.size());
    for (const platform::Ref<Character>& entry : characters) {
        const Character* member = entry.Get();
        if (!member) {
            // A body that is gone keeps its slot as a dead member, so later entries still match
            // their cast index.
            cast.push_back({Role::Human, false});
            continue;
        }
        cast.push_back({member->GetRole(), member->IsAlive() || member == body});
    }
    sideCount.Recount(cast);
    SyncCounts();

    result = LevelResult::NotDecided;
    // A killer player whose clock ran out would otherwise resume with none left; a clock still
    // running is kept.
    if (!EnumUti::IsHuman(playerRole) && gameTime <= 0.f) gameTime = kRevivedKillerClock;
    isRevived = false;
    isResultCheckPending = true;
    hasPlayResumed = false;
}

// At most one request succeeds until OnDestroy clears the flag; a failed draw leaves later
// requests their own chance.
bool LevelManager::RequestKeySpawn() {
    if (isKeyRequestAccepted) return false;
    if (platform::Random().Range(0.f, 1.f) >= kKeySpawnChance) return false;
    isKeyRequestAccepted = true;
    return true;
}

// Adds frame time only in levels with adsInMiddle. Past 45 s each call shows the countdown again
// until timeShowAd is reset.
void LevelManager::CheckTimeShowAdInter() {
    if (!adsInMiddle) return;
    timeShowAd += platform::Time::Delta();
    if (timeShowAd > kAdIntervalSeconds || timeShowAd < 0.f) {
        if (InterIngame* countdown = InterIngame::Instance()) countdown->Show();
    }
}

void LevelManager::ShowAdsInGame() {
    ResetTimeShowAd();
    GameManager* gameManager = Game();
    if (gameManager && gameManager->ShowInterAdsEndGame("show_in_game")) InputManager::ResetJoystick();
}

void LevelManager::ResetTimeShowAd() {
    timeShowAd = 0.f;
    if (InterIngame* countdown = InterIngame::Instance()) countdown->CancelShowInter();
}

void LevelManager::OpenBigRadar() {
    if (platform::GameObject* radar = radarCamera.Get()) radar->SetActive(true);
}

void LevelManager::HideBigRadar() {
    if (platform::GameObject* radar = radarCamera.Get()) radar->SetActive(false);
}

// Unsubscribes first, so no death or role change raised during the clean-up reaches this level.
// Each body drops its weapon before it goes back to the pool; without a game manager neither
// bodies nor pickups are returned.
void LevelManager::OnDestroy() {
    Character::OnDie().Remove(this);
    Character::OnRoleChanged().Remove(this);

    GameManager* gameManager = Game();
    for (const platform::Ref<Character>& entry : characters) {
        Character* character = entry.Get();
        if (!character) continue;
        if (CharacterWeaponManager* weapons = character->GetCharacterWeaponManager()) {
            // One weapon that fails to let go must not keep the rest of the cast in the scene.
            try {
                weapons->CleanUpCurrentWeapon();
            } catch (...) {
            }
        }
        if (gameManager) gameManager->CharacterPool().ReturnCharacter(*character);
    }
    characters.clear();
    player = nullptr;

    for (const platform::Ref<Collectible>& entry : collectibles) {
        Collectible* collectible = entry.Get();
        if (collectible && gameManager) gameManager->CollectiblePool().ReturnCollectible(*collectible);
    }
    collectibles.clear();
    isKeyRequestAccepted = false;

    for (DiePosers::DiePoser* pose : platform::Scenes().FindAll<DiePosers::DiePoser>(true))
        platform::Destroy(pose->Node());
}

}  // namespace game
