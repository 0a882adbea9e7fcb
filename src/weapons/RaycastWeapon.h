#pragma once

#include <array>
#include <memory>

#include "platform/math/Math.h"
#include "weapons/RayScan.h"
#include "weapons/Weapon.h"

namespace platform {
class GameObject;
}

namespace game {

class BowWeaponUser;
class GunData;

/// A gun with a magazine: fires when the aim rays meet an enemy or a breakable prop.
class RaycastWeapon : public Weapon {
public:
    /// Game seconds from an empty magazine (or a reload press) to the refill.
    static constexpr float kReloadSeconds = 1.f;
    /// Degrees about the vertical of a computer gunner's seven look-around rays.
    static constexpr std::array<float, 7> kLookAroundAngles{-36.f, -24.f, -12.f, 0.f, 12.f, 24.f, 36.f};

    explicit RaycastWeapon(Character& character);
    /// The detection flag of older callers changes nothing.
    RaycastWeapon(Character& character, bool isDetection);
    ~RaycastWeapon() override;

    bool CanAttack() override;
    bool IsInRange(const platform::Vec3& position, float size) override;
    bool HasTargetInRange() override;
    /// Takes the role's gun data and fills the magazine; data of another kind is an error naming the role.
    void Renew() override;
    void CleanUp() override;
    /// The first other-side, living body in reach while not attacking.
    AttackType ShouldAIAttack() override;
    void OnAttackFrame() override;
    void OnUpdate() override;
    /// The aim ray along the view (the camera's centre line for the player).
    virtual void Draw();
    /// Sends a projectile to each prop of the last scan, which breaks it on arrival.
    virtual void DestroyBreakableObjects();
    /// A computer gunner's look around: seven rays in a fan about its view.
    void CheckFOV();
    /// Starts the attack and spends a bullet; the last bullet starts the refill.
    void Fire();

    int CurrentBulletCount() const { return currentBulletCount; }
    void SetCurrentBulletCount(int count) { currentBulletCount = count; }
    int MaxBulletCount() const { return maxBulletCount; }
    void SetMaxBulletCount(int count) { maxBulletCount = count; }
    /// A full magazine after the reload time.
    void ReloadMagazine() { ReloadMagazine(0.f); }
    /// After the reload time: the full magazine plus `bonus` times the magazine size (at most 10), rounded down.
    void ReloadMagazine(float bonus);

    const GunData* Data() const { return gunData; }
    const RayScan& Scan() const { return scan; }
    RayScan& Scan() { return scan; }
    /// Where the last aim ray hit; +infinity in every component when it hit nothing.
    const platform::Vec3& HitPoint() const { return hitPoint; }

private:
    void Init();
    void Execute(Character& victim);
    void ShootEmpty();
    BowWeaponUser& Model() const;
    const platform::GameObject& View() const;
    void HandleRay(const platform::Vec3& origin, const platform::Vec3& direction, bool keepsHitPoint);

    const GunData* gunData = nullptr;
    RayScan scan;
    platform::Vec3 hitPoint{platform::kInfinity};
    int currentBulletCount = 0;
    int maxBulletCount = 0;
    /// Pending refills hold it weakly, so that one due after the gun is gone does nothing.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace game
