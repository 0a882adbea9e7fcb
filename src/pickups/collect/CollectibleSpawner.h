#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

class Collectible;
class CollectibleParameter;

/// A component that places pickups of one kind from the pool.
class CollectibleSpawner : public platform::Component {
public:
    std::shared_ptr<CollectibleParameter> collectibleParameter;

    /// Returns the pickups it placed before to the pool and places anew.
    virtual void Spawn() = 0;
    /// The pickups it placed; the first call places them. Entries may be empty.
    virtual std::vector<platform::Ref<Collectible>> GetCollectible() = 0;

protected:
    /// A pickup of the kind from the pool, active, at `point`; null without a game root or a kind.
    Collectible* Place(const platform::Vec3& point, const std::string& name) const;
    /// Gives the first `count` existing entries back to the pool.
    static void ReturnPlaced(const std::vector<platform::Ref<Collectible>>& placed, size_t count);
    /// Gives the pickups of `placed` back to the pool and puts one at each of `points` in their place, named after
    /// `name` and their number.
    void PlaceAt(const std::vector<platform::Vec3>& points, const std::string& name,
                 std::vector<platform::Ref<Collectible>>& placed) const;
    /// The kind's text form, for names and logs.
    std::string KindName() const;
    /// The walkable point nearest to `point` within `maxDistance` world units; infinity on every axis when none.
    static platform::Vec3 NearestOnMesh(const platform::Vec3& point, float maxDistance);
    static bool IsFound(const platform::Vec3& point);
};

}  // namespace game
