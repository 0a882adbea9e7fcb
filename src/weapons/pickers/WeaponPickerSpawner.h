#pragma once

#include <array>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Ref.h"

namespace platform {
class Collider;
}

namespace game {

class WeaponPicker;

/// One spawn area of the level's weapon pickups. Its kinds differ by shape; they share the search for a free point
/// that no body or level obstacle blocks.
class WeaponPickerSpawner : public platform::Component {
public:
    /// Most pickups of this area alive at once.
    int maxAmount = 10;

    int SpawnedAmount() const { return spawnedAmount; }

    /// A new pickup inside the area, counted until it is taken; none when the area is full or finds no free point.
    WeaponPicker* Spawn();
    /// A free point near a random point of the area; the no-point marker when there is none.
    platform::Vec3 GetUnoccupiedRandomPosition(float clearance);
    /// Searches outwards from `point`, stepping past each blocker, for a point with `clearance` world units free.
    bool GetUnoccupiedPosition(const platform::Vec3& point, float clearance, platform::Vec3& found);
    /// Forgets the blockers and points that the last search visited.
    void ResetSearchingUnoccupiedPosition();
    bool CannotSpawnMore() const { return spawnedAmount >= maxAmount; }
    void Reset() { spawnedAmount = 0; }

    /// Whether `point` lies inside the area.
    virtual bool IsWithinRange(const platform::Vec3& point) const = 0;
    /// A pickup made at the area's chosen point; none without a free point.
    virtual WeaponPicker* CreateWeaponPicker() = 0;
    /// A point of the area on the walkable mesh; the no-point marker when the mesh has none near.
    virtual platform::Vec3 GetRandomPosition() = 0;

    /// Layers whose colliders occupy a point: body renderers of both sides, intact props and level obstacles.
    static platform::LayerMask OccupiedLayers();

protected:
    /// A pickup from the registry's template at a free point near `point`, moved into the level's scene.
    WeaponPicker* CreateWeaponPicker(const platform::Vec3& point, const platform::Quat& rotation);

private:
    /// Shared by every area: one overlap query sees at most three blockers, with no allocation.
    struct Buffer {
        std::array<platform::Collider*, 3> colliders{};
    };

    int spawnedAmount = 0;
    std::vector<platform::Ref<platform::Collider>> checkedColliders;
    std::vector<platform::Vec3> checkedPositions;
};

/// Makes a pickup from the registry's template at `position` and moves it into the current level's scene; null
/// without a template.
WeaponPicker* MakeWeaponPicker(const platform::Vec3& position, const platform::Quat& rotation);

/// True for the no-point marker.
bool IsNoPoint(const platform::Vec3& point);

}  // namespace game
