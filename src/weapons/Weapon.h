#pragma once

#include <memory>

#include "platform/math/Math.h"
#include "weapons/AttackType.h"
#include "weapons/WeaponType.h"

namespace game {

class Character;

/// A character's weapon, rebuilt on every role change. It has no fire input: it scans for targets in `OnUpdate`, starts
/// the character's attack, and lands its hits at the attack clip's `OnAttackFrame`. The base object holds the role's
/// data and finds no target; each kind brings its own scan and hits.
class Weapon {
public:
    explicit Weapon(Character& character) : character(&character) {}
    virtual ~Weapon() = default;
    Weapon(const Weapon&) = delete;
    Weapon& operator=(const Weapon&) = delete;

    /// The weapon for the character's current role; null for `Human` and for values past the roles.
    static std::unique_ptr<Weapon> GetWeapon(Character& character);
    /// The weapon for a model's tag; null for `None` and `claymore`.
    static std::unique_ptr<Weapon> GetWeapon(WeaponType weaponType, Character& character);

    /// Plays the held model's attack effect; every kind calls this first, then applies its hits.
    virtual void OnAttackFrame();
    /// Starts the character's attack when it may attack and a target is in range.
    virtual void OnUpdate();
    /// True exactly when the character is not attacking.
    virtual bool CanAttack();
    /// Reach test for a world point with a radius in world units.
    virtual bool IsInRange(const platform::Vec3& position, float size);
    /// The last scan found a target character or a breakable prop.
    virtual bool HasTargetInRange();
    /// Re-reads the character's role data.
    virtual void Renew();
    /// Clears the view mesh and the model's pose.
    virtual void CleanUp();
    virtual AttackType ShouldAIAttack();

    /// Drops the level's key near `center`; does not consult whether the key was taken. It needs no weapon, so that
    /// a shot or blast still in flight when its weapon is gone drops the key all the same.
    static void SpawnKey(const platform::Vec3& center);
    Character& GetCharacter() const { return *character; }

protected:
    Character* character;
};

}  // namespace game
