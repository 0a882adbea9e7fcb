#pragma once

#include <memory>

#include "platform/scene/Routine.h"
#include "weapons/Weapon.h"

namespace game {

/// A gun with a magazine: fires when the aim rays meet an enemy or a breakable prop.
class RaycastWeapon : public Weapon {
public:
    /// Game seconds from the start of a reload to the full magazine.
    static constexpr float kReloadSeconds = 1.f;

    explicit RaycastWeapon(Character& character);

    /// Every installation fills the magazine from the role's gun data.
    void Renew() override;

    int CurrentBulletCount() const { return currentBulletCount; }
    void SetCurrentBulletCount(int count) { currentBulletCount = count; }
    int MaxBulletCount() const { return maxBulletCount; }
    void SetMaxBulletCount(int count) { maxBulletCount = count; }
    /// A full magazine, `kReloadSeconds` from now; reloads that overlap each refill when their time is up.
    void ReloadMagazine();

private:
    /// Throws `std::invalid_argument` naming the role when its data is no gun's.
    void Init();

    int currentBulletCount = 0;
    int maxBulletCount = 0;
    /// Lives as long as this gun: a reload that outlives it, as the holder changes role, writes nothing.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace game
