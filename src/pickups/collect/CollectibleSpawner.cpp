/*
 * Puts pooled pickups at given points for the spawner classes built on it. It keeps no list of
 * placed pickups itself: the caller passes in its own references, which are returned to the pool
 * and then overwritten. It also looks up walkable points, marking a miss with infinite coordinates
 * that IsFound recognises.
 */
#include "pickups/collect/CollectibleSpawner.h"

#include <cmath>

#include "core/flow/GameManager.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleContainer.h"
#include "pickups/collect/CollectibleParameter.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/GameObject.h"

namespace game {

Collectible* CollectibleSpawner::Place(const platform::Vec3& point, const std::string& name) const {
    GameManager* root = GameManager::Instance();
    if (!root || !collectibleParameter) return nullptr;
    // Null covers a missing game root or kind only; a kind without a matching template makes the
    // pool throw.
    Collectible& placed = root->CollectiblePool().GetCollectible(*collectibleParameter, true);
    placed.Node().SetPosition(point);
    placed.Node().name = name;
    return &placed;
}

void CollectibleSpawner::ReturnPlaced(const std::vector<platform::Ref<Collectible>>& placed, size_t count) {
    GameManager* root = GameManager::Instance();
    if (!root) return;
    for (size_t i = 0; i < count && i < placed.size(); ++i) {
        if (Collectible* old = placed[i].Get()) root->CollectiblePool().ReturnCollectible(*old);
    }
}

void CollectibleSpawner::PlaceAt(const std::vector<platform::Vec3>& points, const std::string& name,
                                 std::vector<platform::Ref<Collectible>>& placed) const {
    // Comes before the list is overwritten, while the old references are still known, and lets
    // Place reuse those pickups. The pool hands out the last returned first, so of three old ones,
    // number 2 goes to point 0.
    ReturnPlaced(placed, points.size());
    placed.assign(points.size(), {});
    for (size_t i = 0; i < points.size(); ++i) placed[i] = Place(points[i], name + " " + std::to_string(i));
}

std::string CollectibleSpawner::KindName() const {
    return collectibleParameter ? collectibleParameter->ToString() : std::string();
}

platform::Vec3 CollectibleSpawner::NearestOnMesh(const platform::Vec3& point, float maxDistance) {
    platform::NavMeshHit hit;
    if (platform::NavMesh::SamplePosition(point, maxDistance, hit)) return hit.position;
    return platform::Vec3(std::numeric_limits<float>::infinity());
}

bool CollectibleSpawner::IsFound(const platform::Vec3& point) {
    // One axis is enough, as a miss is infinite on all three.
    return std::isfinite(point.x);
}

}  // namespace game
