#pragma once

#include <array>
#include <memory>

#include "platform/math/Math.h"
#include "weapons/RayScan.h"
#include "weapons/Weapon.h"

namespace platform {
class Mesh;
}

namespace game {

class RectangleFOVData;

/// A weapon that fires while the screen is touched, reaching over a rectangle ahead capped by a half circle, scanned by
/// eight rays. It strikes only across the `NextBot` line, always for 7.
class RectangleFOVWeapon : public Weapon {
public:
    /// Hit points of every strike.
    static constexpr float kDamage = 7.f;

    explicit RectangleFOVWeapon(Character& character);
    /// The detection flag of older callers changes nothing.
    RectangleFOVWeapon(Character& character, bool isDetection);
    ~RectangleFOVWeapon() override;

    /// Takes the role's rectangle data; data of another kind is an error naming the role.
    void Renew() override;
    /// Clears the holder's cone mesh.
    void CleanUp() override;
    /// Attacks while the pointer is held, when the character may; scans in any case.
    void OnUpdate() override;
    bool CanAttack() override;
    bool HasTargetInRange() override;
    bool IsInRange(const platform::Vec3& position, float size) override;
    /// The first `NextBot` in reach that can die and lives, while not attacking.
    AttackType ShouldAIAttack() override;
    void OnAttackFrame() override;

    /// Width and length of the field, world units, stretched by the body's scale; the player's reaches 2 further.
    virtual platform::Vec2 Size() const;
    /// The scan: an edge ray and a fan of seven over the field.
    virtual void Draw();
    /// Sends a projectile to each prop of the last scan, which breaks it on arrival.
    virtual void DestroyBreakableObjects();

    const RayScan& Scan() const { return scan; }
    /// The scan's points in the holder's frame: the edge ray's start and end are the first two.
    const std::array<platform::Vec3, 16>& Vertices() const { return vertices; }

private:
    void Init();
    /// One ray between two points of the holder's frame; answers the hit point in that frame, or `end`.
    platform::Vec3 CastRay(const platform::Vec3& start, const platform::Vec3& end);
    void Execute(Character& victim);
    void ShootEmpty();

    const RectangleFOVData* dataRole = nullptr;
    std::array<platform::Vec3, 16> vertices{};
    /// Shown under the cone holder after every scan; nothing is drawn into it.
    std::shared_ptr<platform::Mesh> mesh;
    RayScan scan;
    /// Pending shots hold it weakly, so that one landing after the weapon is gone does nothing more.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace game
