/*
 * Reuses scene objects instead of creating and destroying them. SimplePool finds or creates the
 * Pool whose template matches, and that Pool hands out an idle copy or builds a new one. The
 * PoolMember attached at creation leads a despawned object back to its Pool. The list of pools is
 * shared application state, searched linearly by template.
 */
#include "core/shared/SimplePool.h"

#include <algorithm>

#include "core/shared/PrefabStorage.h"
#include "platform/scene/Application.h"

namespace game {

namespace {

/// Where idle and new pooled objects wait: under the template registry, or as roots when there is none.
platform::GameObject* PoolParent() {
    PrefabStorage* storage = PrefabStorage::Instance();
    return storage ? &storage->Node() : nullptr;
}

}  // namespace

platform::GameObject& Pool::Spawn(const platform::Vec3& position, const platform::Quat& rotation, bool active) {
    platform::GameObject* object = nullptr;
    while (!object && !inactive.empty()) {
        // Idle objects can go with a scene or be destroyed by someone else while they wait.
        object = inactive.front().Get();
        // Popped whether or not it is still alive, so dead references drop out: a queue of dead,
        // A, B yields A and leaves B.
        inactive.pop_front();
    }
    if (!object) {
        object = &prefab.Instantiate(position, rotation, PoolParent());
        object->Add<PoolMember>(*this);
    }
    // A reused copy still has the pose of its last use.
    object->SetPose(position, rotation);
    object->SetActive(active);
    return *object;
}

void Pool::Despawn(platform::GameObject& object) {
    if (object.IsActiveSelf()) object.SetActive(false);
    inactive.emplace_back(&object);
}

void Pool::Clear() {
    for (const auto& idle : inactive) {
        if (idle) platform::Destroy(*idle);
    }
    inactive.clear();
}

platform::GameObject& SimplePool::Spawn(const platform::Template& prefab, const platform::Vec3& position,
                                        const platform::Quat& rotation, bool active) {
    return Init(prefab).Spawn(position, rotation, active);
}

platform::GameObject& SimplePool::Spawn(const platform::Template& prefab, bool active) {
    return Spawn(prefab, platform::Vec3(0.f), platform::Quat(1.f, 0.f, 0.f, 0.f), active);
}

void SimplePool::Despawn(platform::GameObject& object) {
    if (object.IsDestroyed()) return;
    const PoolMember* member = object.Get<PoolMember>();
    // The member's pool pointer is only compared by address until a match is found, because
    // clearing pools frees them while their objects may live on.
    auto& pools = platform::AppState<Pools>().pools;
    // A member of a pool that has been forgotten since has nowhere to go back to.
    const bool hasPool = member && std::any_of(pools.begin(), pools.end(),
                                               [&](const auto& entry) { return entry.second.get() == member->myPool; });
    if (!hasPool) {
        platform::Destroy(object);
        return;
    }
    member->myPool->Despawn(object);
    // Detaches the idle object from whatever parent it had in use, so it does not go away with
    // that parent.
    object.SetParent(PoolParent(), true);
}

void SimplePool::Preload(const platform::Template& prefab, int count) {
    std::vector<platform::GameObject*> spawned;
    // All copies are taken before any is returned; otherwise each Spawn would reuse the previous
    // one. Idle copies count too: with 2 live ones waiting, a count of 3 creates just one.
    for (int i = 0; i < count; ++i) spawned.push_back(&Spawn(prefab));
    for (platform::GameObject* object : spawned) Despawn(*object);
}

size_t SimplePool::GetStackCount(const platform::Template& prefab) {
    for (const auto& [key, pool] : platform::AppState<Pools>().pools) {
        // Copies destroyed while waiting are still counted until Spawn or Clear drops their
        // references.
        if (key == prefab) return pool->IdleCount();
    }
    return 0;
}

void SimplePool::ClearPool() {
    // Destroys no scene objects: idle copies stay where they are, and copies in use are destroyed
    // when despawned, as their pool is no longer found.
    platform::AppState<Pools>().pools.clear();
}

void SimplePool::ClearAllPoolType(const platform::Template& prefab) {
    auto& pools = platform::AppState<Pools>().pools;
    const auto found =
        std::find_if(pools.begin(), pools.end(), [&](const auto& entry) { return entry.first == prefab; });
    if (found == pools.end()) return;
    // Must precede the erase, which frees the pool and its references to the idle copies.
    found->second->Clear();
    pools.erase(found);
}

Pool& SimplePool::Init(const platform::Template& prefab) {
    auto& pools = platform::AppState<Pools>().pools;
    for (const auto& [key, pool] : pools) {
        if (key == prefab) return *pool;
    }
    // Held by pointer so that a Pool keeps its address, which PoolMember stores, when the vector
    // grows.
    return *pools.emplace_back(prefab, std::make_unique<Pool>(prefab)).second;
}

}  // namespace game
