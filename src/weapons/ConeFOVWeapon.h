#pragma once

#include <functional>

#include "weapons/FieldOfView.h"
#include "weapons/LevelCast.h"
#include "weapons/Weapon.h"

namespace game {

/// A melee weapon over a view cone: the fan of rays starts the attack, and at the hit frame every character of the
/// level inside the cone's geometry is struck, walls or not, and every prop the last fan saw is broken.
class ConeFOVWeapon : public Weapon {
public:
    explicit ConeFOVWeapon(Character& character);

    void OnUpdate() override;
    bool CanAttack() override;
    bool IsInRange(const platform::Vec3& position, float size) override;
    bool HasTargetInRange() override;
    /// Takes the role's cone data; data of another kind is an error naming the role and the skin.
    void Renew() override;
    void CleanUp() override;
    void OnAttackFrame() override;
    /// Answers whether a computer character should attack: the first other living body in reach, `NextBot`s only.
    AttackType ShouldAIAttack() override;

    /// A killer within reach that can die.
    virtual bool CanKill(Character& victim);
    /// The blow on one victim.
    virtual void Execute(Character& victim);
    /// Breaks the props of the last fan that still exist, without a reach test.
    virtual void DestroyBreakableObjects();

    game::FieldOfView& FieldOfView() { return fieldOfView; }

protected:
    /// Strikes everyone in reach in the level's order, with one sound when any was struck.
    void KillAllInRange();
    /// How a human's blow pushes and marks a killer: the impulses on its first bone while it lives on or once dead,
    /// the bone's drag once dead (below 0: unchanged), and the blood's rotation.
    struct Blow {
        platform::Vec3 aliveImpulse;
        platform::Vec3 deadImpulse;
        float deadDrag = -1.f;
        platform::Quat bloodRotation{1.f, 0.f, 0.f, 0.f};
    };
    /// A human's blow: damage drawn around the data's, upgrades, the combat report, the push and the blood.
    void Strike(Character& victim, const Blow& blow);
    /// The walk of `ShouldAIAttack`: `counts` says which bodies may be answered.
    AttackType FirstInReach(const std::function<bool(const Character&)>& counts);

private:
    game::FieldOfView fieldOfView;
};

}  // namespace game
