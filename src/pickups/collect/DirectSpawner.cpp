#include "pickups/collect/DirectSpawner.h"

#include "core/flow/GameManager.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleContainer.h"
#include "pickups/collect/CollectibleParameter.h"
#include "platform/scene/GameObject.h"

namespace game {

void DirectSpawner::Spawn() {
    GameManager* root = GameManager::Instance();
    if (!root || !collectibleParameter) return;
    if (Collectible* old = collectible.Get()) root->CollectiblePool().ReturnCollectible(*old);
    Collectible& placed = root->CollectiblePool().GetCollectible(*collectibleParameter, true);
    placed.Node().SetPosition(Node().Position());
    collectible = &placed;
}

std::vector<platform::Ref<Collectible>> DirectSpawner::GetCollectible() {
    if (!collectible) Spawn();
    return {collectible};
}

}  // namespace game
