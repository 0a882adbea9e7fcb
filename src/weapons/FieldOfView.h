#pragma once

#include <optional>
#include <set>
#include <vector>

#include "platform/math/Math.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
}

namespace game {

class Character;
class ConeFOVData;

/// The view cone of a melee weapon: a fan of rays from the character's cone holder that finds visible enemies and
/// breakable props, and a geometric reach test that sees through walls. The holder's forward axis is the cone's axis.
class FieldOfView {
public:
    /// Extra reach of the player's cone, world units.
    static constexpr float kPlayerExtraDistance = 2.f;

    FieldOfView(Character& character, platform::GameObject* holder);

    /// Casts the fan; afterwards `Characters` and `BreakableObjectsInView` hold what it met.
    void DrawFieldOfView();
    /// A ball of radius `size` (world units) at `point` reaches into the cone.
    bool IsInRange(const platform::Vec3& point, float size) const;
    /// Takes the mesh off the cone holder. The cone itself draws nothing.
    void DeleteFieldOfView();

    const ConeFOVData* Parameter() const { return parameter; }
    void SetParameter(const ConeFOVData* data) { parameter = data; }
    int RayCount() const;
    /// Degrees.
    float FovAngle() const;
    /// World units: the data's distance stretched by the body's scale, plus the player's extra reach.
    float ViewDistance() const;
    const std::vector<platform::Ref<platform::GameObject>>& BreakableObjectsInView() const { return breakables; }
    /// The same body may be listed more than once when rays met several of its objects.
    const std::vector<platform::Ref<Character>>& Characters() const { return characters; }
    /// The apex: the character's cone holder, or the character's own object when it has none.
    const platform::GameObject& Holder() const;

private:
    void Handle(platform::GameObject& object);

    Character* character;
    platform::GameObject* holder;
    const ConeFOVData* parameter = nullptr;
    std::set<const platform::GameObject*> checkedObjects;  // Only asked for membership.
    std::vector<platform::Ref<platform::GameObject>> breakables;
    std::vector<platform::Ref<Character>> characters;
    std::vector<platform::Vec3> rayDirections;  ///< The fan's, kept between scans so that a scan allocates nothing.
    std::vector<std::optional<platform::RayHit>> rayHits;
};

}  // namespace game
