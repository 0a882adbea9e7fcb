/*
 * Places a random kind of pickup on a free weapon-pickup point once a drawn game time has passed
 * and the level lists few enough. A placed pickup joins the level's list; when it disappears, the
 * handler unsubscribes, removes it from the list and returns it to the pool. Leaving the state
 * only unsubscribes, so pickups still lying there stay listed.
 */
#include "pickups/collect/PowerUpSpawnAction.h"

#include <algorithm>
#include <cmath>

#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/shared/Logger.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleContainer.h"
#include "pickups/collect/CollectibleParameter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "weapons/pickers/WeaponPickerManager.h"

namespace game {

namespace {

bool HasShield(const CollectibleParameter* kind) {
    return kind && kind->Grants(CollectibleType::Shield);
}

}  // namespace

PowerUpSpawnAction::PowerUpSpawnAction(FSMState& owner, std::vector<std::shared_ptr<CollectibleParameter>> kinds)
    : FSMAction(owner), parameters(std::move(kinds)) {
    // The search reads the member because `kinds` has been moved from. When no kind has a shield,
    // `shieldParameter` stays null and SpawnShield does nothing.
    for (const auto& kind : parameters) {
        if (HasShield(kind.get())) {
            shieldParameter = kind;
            return;
        }
    }
    const GameManager* root = GameManager::Instance();
    if (!root) return;
    for (const platform::Template& prefab : root->CollectiblePrefabs()) {
        const Collectible* model = prefab.Prototype().Get<Collectible>();
        if (model && HasShield(model->parameter.get())) {
            shieldParameter = model->parameter;
            return;
        }
    }
}

void PowerUpSpawnAction::OnEnter() {
    DrawNextSpawnTime();
}

void PowerUpSpawnAction::OnUpdate() {
    if (platform::Time::Now() < nextSpawnTime || parameters.empty()) return;
    LevelManager* level = LevelManager::Instance();
    if (level && level->Collectibles().size() < kMostPickups) {
        Spawn(parameters[platform::Random().Index(parameters.size())]);
    } else {
        // A full level draws a new wait, so a place that frees up is not filled at once.
        DrawNextSpawnTime();
    }
}

void PowerUpSpawnAction::OnExit() {
    LevelManager* level = LevelManager::Instance();
    if (!level) return;
    for (const platform::Ref<Collectible>& entry : level->Collectibles()) {
        if (Collectible* pickup = entry.Get()) pickup->OnDisappear.Remove(this);
    }
}

// Checks neither the wait nor the number of pickups, so the level can go past `kMostPickups`; a
// successful placement also restarts the wait.
void PowerUpSpawnAction::SpawnShield() {
    if (shieldParameter) Spawn(shieldParameter);
}

void PowerUpSpawnAction::Spawn(const std::shared_ptr<CollectibleParameter>& parameter) {
    LevelManager* level = LevelManager::Instance();
    GameManager* root = GameManager::Instance();
    WeaponPickerManager* points = level ? level->GetWeaponPickerManager() : nullptr;
    if (!parameter || !root || !points) return;
    const platform::Vec3 point = points->GetUnoccupiedRandomPosition(kClearance);
    // Positive infinity in x means that no point is free. The wait is not redrawn, so OnUpdate
    // tries again at its next call.
    if (std::isinf(point.x) && point.x > 0.f) {
        Logger::Log("Cannot find a position for " + parameter->ToString() + ". Going to ignore.");
        return;
    }
    Collectible& pickup = root->CollectiblePool().GetCollectible(*parameter, true);
    // The position is set before Respawn because Respawn may read it: PanicCollectible warps its
    // agent to where the node stands.
    pickup.Node().SetPosition(point);
    pickup.Respawn();
    level->Collectibles().emplace_back(&pickup);
    pickup.OnDisappear.Add(this, &PowerUpSpawnAction::OnDisappear);
    DrawNextSpawnTime();
}

void PowerUpSpawnAction::DrawNextSpawnTime() {
    // The whole-number range leaves out its upper end, so the 1 added makes 4 possible: the wait
    // is 2, 3 or 4 seconds.
    nextSpawnTime = platform::Time::Now() + float(platform::Random().Range(kLeastWait, kMostWait + 1));
}

void PowerUpSpawnAction::OnDisappear(Collectible& collectible) {
    // Unsubscribed before going back to the pool, as Spawn subscribes again when the same pickup
    // is reused.
    collectible.OnDisappear.Remove(this);
    if (LevelManager* level = LevelManager::Instance()) {
        std::erase_if(level->Collectibles(),
                      [&](const platform::Ref<Collectible>& entry) { return entry.Get() == &collectible; });
    }
    if (GameManager* root = GameManager::Instance()) root->CollectiblePool().ReturnCollectible(collectible);
}

}  // namespace game
