#pragma once

#include "weapons/RayScan.h"
#include "weapons/Weapon.h"

namespace platform {
class GameObject;
}

namespace game {

class BowWeaponUser;
class BulletCollisionHandler;
class ZombieRangeData;

/// What the killers' projectile weapons share: the five-ray aim along the view, the human-only scan and the launch of
/// a projectile that does its harm where it lands. The kinds differ in what they shoot at the hit frame.
class ProjectileWeapon : public Weapon {
public:
    /// World height the computer holders aim from.
    static constexpr float kAimHeight = 3.f;
    /// How much bigger the player's projectile trigger is.
    static constexpr float kPlayerTriggerScale = 1.5f;

    explicit ProjectileWeapon(Character& character);

    bool CanAttack() override;
    bool IsInRange(const platform::Vec3& position, float size) override;
    bool HasTargetInRange() override;
    /// Takes the role's projectile data; data of another kind is an error naming the role.
    void Renew() override;
    void CleanUp() override;
    /// The first `NextBot` in reach while not attacking.
    AttackType ShouldAIAttack() override;
    void OnUpdate() override;
    /// Up to five parallel rays along the view; the first that meets anything is handled.
    virtual void Draw();
    /// Starts the attack.
    void Fire();

    const ZombieRangeData* Data() const { return data; }
    const RayScan& Scan() const { return scan; }

protected:
    BowWeaponUser& Model() const;
    /// A new projectile of the model's template, 2 units ahead of the view, turned to `target`, armed with a drawn
    /// damage. It belongs to the level, so that it goes with the level if it never lands.
    BulletCollisionHandler& Launch(const platform::Vec3& target);

    const ZombieRangeData* data = nullptr;
    RayScan scan;

private:
    void Init();
};

}  // namespace game
