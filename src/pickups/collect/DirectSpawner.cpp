/*
 * Each spawn hands the held pickup to ReturnPlaced and places one at the spawner's own position;
 * asking for the pickup spawns first when none is held.
 */
#include "pickups/collect/DirectSpawner.h"

#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleParameter.h"
#include "platform/scene/GameObject.h"

namespace game {

void DirectSpawner::Spawn() {
    ReturnPlaced({collectible}, 1);
    collectible = Place(Node().Position(), collectibleParameter ? collectibleParameter->name : std::string());
}

std::vector<platform::Ref<Collectible>> DirectSpawner::GetCollectible() {
    if (!collectible) Spawn();
    return {collectible};
}

}  // namespace game
