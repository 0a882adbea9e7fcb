#pragma once

#include <utility>
#include <vector>

#include "pickups/collect/CollectibleParameter.h"
#include "platform/scene/Ref.h"

namespace game {

class Collectible;

/// The one pickup pool, held by the game root; pickups return to it at level end.
class CollectibleContainer {
public:
    /// An idle pickup of the kind (the one returned last), or a new one made from the game root's pickup templates
    /// under the template registry; its object is set active as asked. Throws `std::runtime_error` when no template
    /// is of an equal kind.
    Collectible& GetCollectible(const CollectibleParameter& parameter, bool isActive = true);
    /// Deactivates the pickup and keeps it once for reuse.
    void ReturnCollectible(Collectible& collectible);

private:
    /// Idle pickups per kind, in the order the kinds were first returned; equal kinds share a stack.
    std::vector<std::pair<CollectibleParameter, std::vector<platform::Ref<Collectible>>>> availableCollectible;
};

}  // namespace game
