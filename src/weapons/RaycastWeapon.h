#pragma once

#include "weapons/Weapon.h"

namespace game {

/// A gun with a magazine: fires when the aim rays meet an enemy or a breakable prop.
class RaycastWeapon : public Weapon {
public:
    explicit RaycastWeapon(Character& character);

    bool CanAttack() override;
    bool IsInRange(const platform::Vec3& position, float size) override;
    bool HasTargetInRange() override;
    void Renew() override;
    void CleanUp() override;
    AttackType ShouldAIAttack() override;
    void OnAttackFrame() override;
    void OnUpdate() override;
    virtual void Draw();
    virtual void DestroyBreakableObjects();

    int CurrentBulletCount() const { return currentBulletCount; }
    int MaxBulletCount() const { return maxBulletCount; }
    /// A full magazine.
    void ReloadMagazine();

private:
    int currentBulletCount = 0;
    int maxBulletCount = 0;
};

}  // namespace game
