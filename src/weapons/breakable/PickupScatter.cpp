/*
 * Turns a list of pickup kinds into pooled pickups that leap out of a prop and land around it. The
 * ring step works out a landing point for each kind and snaps it to the navigation mesh; the drop
 * step checks the game state, takes a pickup from the pool and starts its jump. Neither keeps
 * state of its own: the pool, the loading flag and the key flag are read through the game manager
 * at the time of each drop.
 */
#include "weapons/breakable/PickupScatter.h"

#include "core/data/DataLevel.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/util/VectorUlti.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleContainer.h"
#include "pickups/collect/CollectibleParameter.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace game {

// The angle advances even when a kind is null or its point finds no mesh, so a skipped pickup
// leaves a gap and the others keep their places. With a step of 45, the third kind aims 90 degrees
// from the prop's back whatever became of the second.
void PickupScatter::Ring(const platform::GameObject& prop, float stepDegrees,
                         const std::vector<const CollectibleParameter*>& kinds) {
    const platform::Vec3 origin = prop.Position();
    float angle = VectorUlti::GetAngleFromVector(-prop.Forward());
    for (const CollectibleParameter* kind : kinds) {
        const platform::Vec3 point = origin + VectorUlti::GetVectorFromAngle(angle) * kDistance;
        platform::NavMeshHit hit;
        if (platform::NavMesh::SamplePosition(point, kMeshReach, hit)) Drop(origin, kind, hit.position);
        angle += stepDegrees;
    }
}

void PickupScatter::Drop(const platform::Vec3& from, const CollectibleParameter* kind, const platform::Vec3& target) {
    GameManager* root = GameManager::Instance();
    if (!kind || !root || root->IsLevelLoading()) return;
    if (kind->IsKeyCollectible() && root->GetDataLevel().isKeyCollected) return;
    Collectible& pickup = root->CollectiblePool().GetCollectible(*kind, true);
    // The jump is given only its end point, so the pickup has to stand at the start before the
    // tween is made.
    pickup.Node().SetPosition(from);
    platform::tween::Jump(pickup.Node(), target, kJumpHeight, kJumps, kJumpSeconds).SetEase(platform::Ease::InQuad);
    pickup.Respawn();
    // Without a level manager the pickup still jumps but joins no list.
    if (LevelManager* level = root->CurrentLevelManager()) level->Collectibles().emplace_back(&pickup);
}

}  // namespace game
