#pragma once

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"
#include "weapons/AttackType.h"

namespace platform {
class Collider;
class GameObject;
}  // namespace platform

namespace game {

class Character;
class Weapon;

/// What a ray weapon (the gun and the killers' projectile weapons) found with its last rays: enemy characters and
/// breakable props, each object handled once per scan. The weapons differ only in which layer marks a body and which
/// bodies they take, given by the rule.
class RayScan {
public:
    /// Which bodies a weapon takes.
    enum class Targets : int32_t {
        OtherSide = 0,  ///< The gun: bodies of the other side; a body is on layer 2 for a human holder, 13 otherwise.
        Humans = 1,     ///< The killers' weapons: humans; a body is on layer 13 for a `NextBot` holder, 2 otherwise.
        /// The rectangle weapon: bodies on the other side of the `NextBot` line; body layers as for `Humans`.
        NextBotSides = 2,
    };

    RayScan(Character& holder, Targets targets) : holder(&holder), targets(targets) {}

    /// Forgets the last scan; the shot-dead set is kept.
    void Clear();
    /// Handles one ray hit at `point`.
    void Handle(platform::Collider& collider, const platform::Vec3& point);

    /// Enemies found by the last scan, in the order the rays met them.
    const std::vector<platform::Ref<Character>>& Characters() const { return characters; }
    /// Breakable props found by the last scan with the point a ray hit each, in the order met.
    const std::vector<std::pair<platform::Ref<platform::GameObject>, platform::Vec3>>& BreakableObjects() const {
        return breakableObjects;
    }
    bool HasTarget() const { return !characters.empty() || !breakableObjects.empty(); }
    /// Bodies this weapon has shot dead; later scans skip them.
    void AddTargeted(Character& character) { targeted.push_back(&character); }
    bool IsTargeted(const Character& character) const;
    void ClearTargeted() { targeted.clear(); }
    /// The bodies shot dead, in the order they fell.
    const std::vector<platform::Ref<Character>>& TargetedCharacters() const { return targeted; }
    size_t TargetedCount() const { return targeted.size(); }

    /// Where a ray weapon looks from: the player's camera, else the character's view camera, else its cone holder or
    /// its own object.
    static const platform::GameObject& View(const Character& holder);
    /// The cone holder, or the character's own object without one.
    static const platform::GameObject& ConeHolder(const Character& holder);
    /// The rectangle reach test of ray weapons: a ball of radius `size` at `point` is near the holder's cone apex
    /// `origin` (closer than half of `width`), or overlaps the strip of that width and `length` world units ahead.
    /// A computer ray weapon's choice: attack when, while its holder is not attacking, some other living, mortal body
    /// of the level's cast that `counts` lies within `weapon`'s reach by its collision radius, unscaled by its size.
    static AttackType FirstInReach(Weapon& weapon, const Character& holder,
                                   const std::function<bool(const Character&)>& counts);
    static bool IsInRectangle(const platform::GameObject& origin, float width, float length,
                              const platform::Vec3& point, float size);

private:
    bool Takes(const Character& candidate) const;

    Character* holder;
    Targets targets;
    std::vector<platform::Ref<Character>> characters;
    std::vector<std::pair<platform::Ref<platform::GameObject>, platform::Vec3>> breakableObjects;
    std::set<const platform::GameObject*> checkedObjects;  // Only asked for membership.
    std::vector<platform::Ref<Character>> targeted;
};

}  // namespace game
