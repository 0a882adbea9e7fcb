/*
 * Adds constant player attacks and coin drops on death to the base level. StartLevel subscribes
 * ScatterCoins to deaths; it aims the drops around the victim and has SpawnPickup take each pickup
 * from the pool and send it there. Update runs the base frame first and then attacks, in play
 * only. OnDestroy ends the subscription before the base clean-up.
 */
#include "core/level/LevelCounterStrikeManager.h"

#include "characters/Character.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/util/VectorUlti.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleContainer.h"
#include "pickups/collect/Collector.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

/// World units from the victim to where each drop aims, and how far from there it may land on the mesh.
constexpr float kDropReach = 5.f;
constexpr float kDropSampleDistance = 15.f;
/// The hop from the victim to the drop's point: world units above the line, one hop, game seconds.
constexpr float kDropJumpHeight = 10.f;
constexpr int kDropJumps = 1;
constexpr float kDropJumpSeconds = 1.f;
constexpr float kFullTurnDegrees = 360.f;

}  // namespace

void LevelCounterStrikeManager::StartLevel() {
    LevelManager::StartLevel();
    if (Character* body = Player()) body->SetCanMoveWhileAttack(true);
    Character::OnDie().Add(this, &LevelCounterStrikeManager::ScatterCoins);
}

void LevelCounterStrikeManager::Update() {
    LevelManager::Update();
    const GameManager* gameManager = GameManager::Instance();
    if (!gameManager || gameManager->GameStateController().CurrentGameState != GameState::IN_GAME) return;
    if (Character* body = Player()) body->Attack();
}

void LevelCounterStrikeManager::OnDestroy() {
    Character::OnDie().Remove(this);
    LevelManager::OnDestroy();
}

void LevelCounterStrikeManager::ScatterCoins(Character& victim, Character* /*killer*/) {
    // With the default 3 and a victim holding 2 gold, 5 drops are aimed 72 degrees apart, starting
    // from a random angle.
    const int count = minGoldDrop + int(victim.GetCollector().GetResource(CollectibleType::Gold));
    if (count <= 0) return;
    const platform::Vec3 origin = victim.Node().Position();
    float angle = platform::Random().Range(0.f, kFullTurnDegrees);
    for (int i = 0; i < count; ++i) {
        const platform::Vec3 aim = origin + kDropReach * VectorUlti::GetVectorFromAngle(angle);
        platform::NavMeshHit hit;
        // A point with no mesh within reach loses its drop; the angle still advances, so the
        // others keep their places.
        if (platform::NavMesh::SamplePosition(aim, kDropSampleDistance, hit)) {
            // The draw must be strictly below the chance, so 0 gives coins only.
            const bool isRainbow = platform::Random().Range(0.f, 1.f) < chanceRainbowSpawn;
            SpawnPickup(isRainbow ? rainbowParameter : goldParameter, origin, hit.position);
        }
        angle += kFullTurnDegrees / float(count);
    }
}

void LevelCounterStrikeManager::SpawnPickup(const std::shared_ptr<CollectibleParameter>& parameter,
                                            const platform::Vec3& from, const platform::Vec3& to) {
    GameManager* gameManager = GameManager::Instance();
    // No pickup is taken from the pool while a level loads or when the chosen parameter is unset.
    if (!gameManager || gameManager->IsLevelLoading() || !parameter) return;
    Collectible& pickup = gameManager->CollectiblePool().GetCollectible(*parameter);
    pickup.Node().SetPosition(from);
    platform::tween::Jump(pickup.Node(), to, kDropJumpHeight, kDropJumps, kDropJumpSeconds)
        .SetEase(platform::Ease::InQuad);
    pickup.Respawn();
    // LevelManager::OnDestroy returns the pickups in this list to the pool, so one left out would
    // not be handed back there.
    Collectibles().emplace_back(pickup);
}

}  // namespace game
