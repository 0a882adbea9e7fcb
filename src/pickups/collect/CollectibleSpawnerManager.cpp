/*
 * Finds the spawners once, on waking, and joins their pickups into one list on request. The
 * request can change the scene, since a spawner that has not placed its pickups yet does so when
 * asked.
 */
#include "pickups/collect/CollectibleSpawnerManager.h"

#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleSpawner.h"
#include "platform/scene/GameObject.h"

namespace game {

void CollectibleSpawnerManager::Awake() {
    for (CollectibleSpawner* spawner : Node().GetAllInChildren<CollectibleSpawner>()) {
        collectibleSpawners.emplace_back(spawner);
    }
}

std::vector<platform::Ref<Collectible>> CollectibleSpawnerManager::GetCollectibles() const {
    std::vector<platform::Ref<Collectible>> all;
    for (const platform::Ref<CollectibleSpawner>& entry : collectibleSpawners) {
        CollectibleSpawner* spawner = entry.Get();
        if (!spawner) continue;
        // GetCollectible returns its list by value, so moving the entries out leaves the spawner's
        // own references intact.
        for (platform::Ref<Collectible>& pickup : spawner->GetCollectible()) all.push_back(std::move(pickup));
    }
    return all;
}

}  // namespace game
