/*
 * Makes pickups for one area and finds them room. Spawn checks the area's count and calls the
 * shape's CreateWeaponPicker, which hands a point to the protected overload; that one searches for
 * a free point and only then instantiates the template. The search works depth first and remembers
 * visited colliders and points in members, so they must be reset before each new search. Failure
 * travels as the no-point marker or a null pickup.
 */
#include "weapons/pickers/WeaponPickerSpawner.h"

#include <algorithm>
#include <cmath>

#include "core/Layers.h"
#include "core/level/LevelManager.h"
#include "core/shared/Logger.h"
#include "core/shared/PrefabStorage.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "weapons/pickers/WeaponPicker.h"

namespace game {

namespace {

// The eight ground directions of the search, read pairwise, in the order they are tried.
constexpr std::array<float, 8> kHorizontals{-1.f, 1.f, 1.f, 0.f, -1.f, 0.f, -1.f, 1.f};
// Entry k pairs with entry k of kHorizontals as x and z: k = 0 is (-1, -1) and k = 2 is (1, 0).
// The diagonals are not normalised, so they reach about 1.41 times as far.
constexpr std::array<float, 8> kVerticals{-1.f, 1.f, 0.f, 1.f, 0.f, -1.f, 1.f, -1.f};
/// A step past a blocker is its bounding box's diagonal times this.
constexpr float kStepPastBlocker = 1.2f;
/// World units from a candidate point to the walkable mesh.
constexpr float kCandidateMeshReach = 1.f;

}  // namespace

platform::LayerMask WeaponPickerSpawner::OccupiedLayers() {
    return platform::MaskOf(layers::kEnemyBody, layers::kBreakableObject, layers::kAllyBody, layers::kObstacle);
}

// All three coordinates must be positive infinity; a point with just one infinite coordinate is
// not the marker.
bool IsNoPoint(const platform::Vec3& point) {
    return std::isinf(point.x) && std::isinf(point.y) && std::isinf(point.z) && point.x > 0.f && point.y > 0.f &&
           point.z > 0.f;
}

// Does no search and counts against no area; the caller chooses the point and does the counting.
// Without a current level the pickup stays in the scene it was made in.
WeaponPicker* MakeWeaponPicker(const platform::Vec3& position, const platform::Quat& rotation) {
    const PrefabStorage* storage = PrefabStorage::Instance();
    if (!storage || !storage->weaponPicker) return nullptr;
    platform::GameObject& made = storage->weaponPicker.Instantiate(position, rotation);
    // The pickup goes with the level it lies in.
    if (const LevelManager* level = LevelManager::Instance()) {
        if (platform::Scene* scene = level->Node().GetScene()) scene->MoveHere(made);
    }
    return &made.Require<WeaponPicker>();
}

WeaponPicker* WeaponPickerSpawner::Spawn() {
    if (spawnedAmount >= maxAmount) return nullptr;
    WeaponPicker* made = CreateWeaponPicker();
    if (!made) return nullptr;
    // Counted only once the pickup exists, so a failed search uses up no room. The handler gives
    // the place back when the pickup is taken.
    ++spawnedAmount;
    made->OnPickedUp.Add(this, [this](WeaponPicker&) { --spawnedAmount; });
    return made;
}

WeaponPicker* WeaponPickerSpawner::CreateWeaponPicker(const platform::Vec3& point, const platform::Quat& rotation) {
    if (IsNoPoint(point)) return nullptr;
    const PrefabStorage* storage = PrefabStorage::Instance();
    if (!storage || !storage->weaponPicker) return nullptr;
    // The radius is read from the template, so a search that fails leaves no object to clean up.
    const WeaponPicker* shape = storage->weaponPicker.Prototype().Get<WeaponPicker>();
    ResetSearchingUnoccupiedPosition();
    platform::Vec3 free;
    if (!GetUnoccupiedPosition(point, shape ? shape->radius : 0.f, free)) {
        Logger::Log("Cannot spawn at position ", point);
        return nullptr;
    }
    return MakeWeaponPicker(free, rotation);
}

platform::Vec3 WeaponPickerSpawner::GetUnoccupiedRandomPosition(float clearance) {
    ResetSearchingUnoccupiedPosition();
    platform::Vec3 free;
    return GetUnoccupiedPosition(GetRandomPosition(), clearance, free) ? free : platform::Vec3(platform::kInfinity);
}

// Expects the visited lists to be reset by the outermost caller, not between levels, as the
// recursion relies on them. `found` holds the marker whenever the result is false.
bool WeaponPickerSpawner::GetUnoccupiedPosition(const platform::Vec3& point, float clearance, platform::Vec3& found) {
    found = platform::Vec3(platform::kInfinity);
    if (IsNoPoint(point)) return false;
    auto& shared = platform::AppState<Buffer>().colliders;
    const size_t count = platform::Physics::OverlapSphere(point, clearance, shared, OccupiedLayers());
    if (count == 0) {
        found = point;
        return true;
    }
    // The deeper searches reuse the shared buffer, so this level keeps its own few blockers.
    std::array<platform::Collider*, 3> blockers{};
    // The count fits, because the query can fill no more than the shared buffer's three places.
    std::copy_n(shared.begin(), count, blockers.begin());
    shared.fill(nullptr);
    for (size_t i = 0; i < count; ++i) {
        platform::Collider* blocker = blockers[i];
        const bool seen = std::any_of(checkedColliders.begin(), checkedColliders.end(),
                                      [blocker](const auto& checked) { return checked.Get() == blocker; });
        // The steps around this blocker have already been tried or are being tried further up.
        // Skipping it also bounds the recursion, since each deeper level needs a blocker not met
        // before.
        if (seen) continue;
        checkedColliders.emplace_back(blocker);
        // A box of 2 by 1 by 2 has a diagonal of 3, which gives a step of 3.6. Height counts
        // towards the length although the step itself is level.
        const float step = platform::Length(blocker->WorldBounds().Size()) * kStepPastBlocker;
        for (size_t k = 0; k < kHorizontals.size(); ++k) {
            const platform::Vec3 candidate = point + step * platform::Vec3(kHorizontals[k], 0.f, kVerticals[k]);
            if (std::find(checkedPositions.begin(), checkedPositions.end(), candidate) != checkedPositions.end()) {
                continue;
            }
            // Noted before the tests below, so a point that fails one of them is not tested again
            // from another blocker.
            checkedPositions.push_back(candidate);
            if (!IsWithinRange(candidate)) continue;
            platform::NavMeshHit hit;
            // The hit only proves that walkable mesh is near; the search goes on from the
            // candidate itself.
            if (!platform::NavMesh::SamplePosition(candidate, kCandidateMeshReach, hit)) continue;
            if (GetUnoccupiedPosition(candidate, clearance, found)) return true;
        }
    }
    found = platform::Vec3(platform::kInfinity);
    return false;
}

void WeaponPickerSpawner::ResetSearchingUnoccupiedPosition() {
    checkedColliders.clear();
    checkedPositions.clear();
}

}  // namespace game
