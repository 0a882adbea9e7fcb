/*
 * Keeps idle pickups in one stack per kind and hands those out before it builds new ones from the
 * game root's templates. A pickup leaves its stack when handed out and gets back in only through
 * ReturnCollectible, which also switches its object off. Kinds are compared by value, so separate
 * parameter objects with equal contents use the same stack.
 */
#include "pickups/collect/CollectibleContainer.h"

#include <stdexcept>

#include "core/flow/GameManager.h"
#include "core/shared/PrefabStorage.h"
#include "pickups/collect/Collectible.h"
#include "platform/scene/GameObject.h"

namespace game {

Collectible& CollectibleContainer::GetCollectible(const CollectibleParameter& parameter, bool isActive) {
    for (auto& [kind, idle] : availableCollectible) {
        if (!(kind == parameter)) continue;
        while (!idle.empty()) {
            Collectible* pickup = idle.back().Get();
            // Popped before the null test, so an entry whose pickup no longer exists is dropped
            // and the loop tries the next one.
            idle.pop_back();
            if (!pickup) continue;
            pickup->Node().SetActive(isActive);
            return *pickup;
        }
    }
    const GameManager* root = GameManager::Instance();
    if (root) {
        for (const platform::Template& prefab : root->CollectiblePrefabs()) {
            const Collectible* model = prefab.Prototype().Get<Collectible>();
            if (!model || !model->parameter || !(*model->parameter == parameter)) continue;
            PrefabStorage* storage = PrefabStorage::Instance();
            platform::GameObject& made = prefab.Instantiate(storage ? &storage->Node() : nullptr);
            made.SetActive(false);
            Collectible& pickup = made.Require<Collectible>();
            made.SetActive(isActive);
            return pickup;
        }
    }
    throw std::runtime_error("Collectible prefab not found! " + parameter.ToString());
}

void CollectibleContainer::ReturnCollectible(Collectible& collectible) {
    collectible.Node().SetActive(false);
    // Without a kind there is no key to store it under, so it is only switched off.
    if (!collectible.parameter) return;
    for (auto& [kind, idle] : availableCollectible) {
        if (!(kind == *collectible.parameter)) continue;
        // A second entry for the same pickup would let two later requests receive one object.
        for (const platform::Ref<Collectible>& held : idle) {
            if (held.Get() == &collectible) return;
        }
        idle.emplace_back(&collectible);
        return;
    }
    availableCollectible.emplace_back(*collectible.parameter, std::vector<platform::Ref<Collectible>>{&collectible});
}

}  // namespace game
