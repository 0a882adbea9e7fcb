#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

namespace game {

class SimplePool;

/// Idle copies of one template, handed out first in, first out.
class Pool {
public:
    explicit Pool(platform::Template prefab) : prefab(std::move(prefab)) {}

    /// An idle copy, skipping destroyed ones, or a new one under the template registry; placed and (de)activated.
    platform::GameObject& Spawn(const platform::Vec3& position, const platform::Quat& rotation, bool active);
    void Despawn(platform::GameObject& object);
    /// Destroys every idle copy.
    void Clear();
    size_t IdleCount() const { return inactive.size(); }

private:
    platform::Template prefab;
    std::deque<platform::Ref<platform::GameObject>> inactive;
};

/// Marks an object as made by a pool, so that `SimplePool::Despawn` returns it there.
class PoolMember : public platform::Component {
public:
    explicit PoolMember(Pool& pool) : myPool(&pool) {}
    Pool* myPool;
};

/// Pools of scene objects keyed by their template. Idle objects wait under the template registry in the master scene.
class SimplePool {
public:
    static constexpr int kDefaultPoolSize = 3;

    static platform::GameObject& Spawn(const platform::Template& prefab, const platform::Vec3& position,
                                       const platform::Quat& rotation, bool active = true);
    /// At the origin, unrotated.
    static platform::GameObject& Spawn(const platform::Template& prefab, bool active = true);
    template <class T>
    static T& Spawn(const platform::TemplateOf<T>& prefab, const platform::Vec3& position,
                    const platform::Quat& rotation, bool active = true) {
        return Spawn(static_cast<const platform::Template&>(prefab), position, rotation, active).template Require<T>();
    }
    template <class T>
    static T& Spawn(const platform::TemplateOf<T>& prefab, bool active = true) {
        return Spawn(static_cast<const platform::Template&>(prefab), active).template Require<T>();
    }
    /// Back to its pool; an object that no pool made is destroyed.
    static void Despawn(platform::GameObject& object);

    static void Preload(const platform::Template& prefab, int count);
    /// Idle objects of that template; 0 without a pool.
    static size_t GetStackCount(const platform::Template& prefab);
    /// Forgets every pool.
    static void ClearPool();
    /// Destroys the idle objects of one template and forgets its pool.
    static void ClearAllPoolType(const platform::Template& prefab);

private:
    /// In the order of first use.
    struct Pools {
        std::vector<std::pair<platform::Template, std::unique_ptr<Pool>>> pools;
    };
    static Pool& Init(const platform::Template& prefab);
};

}  // namespace game
