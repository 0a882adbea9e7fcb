#pragma once

#include <vector>

#include "platform/scene/Ref.h"
#include "weapons/RayScan.h"
#include "weapons/Weapon.h"

namespace game {

class GrabSkill;
class ZombieRangeData;

/// A killer's arm that reaches out, pulls a human in, kills it and drops the body. No two grabs hold the same victim.
class GrabWeapon : public Weapon {
public:
    /// Reach of the side rays from the view's centre, world units.
    static constexpr float kRayOffset = 0.75f;

    explicit GrabWeapon(Character& character);
    ~GrabWeapon() override;

    /// Characters held by some grab, of every grab weapon; the gone are left out.
    static void AddToGrabbingList(Character& character);
    static void RemoveFromGrabbingList(const Character& character);
    static bool CheckIsBeingGrab(const Character& character);

    void OnAttackFrame() override;
    void OnUpdate() override;
    bool CanAttack() override;
    bool IsInRange(const platform::Vec3& position, float size) override;
    bool HasTargetInRange() override;
    /// Takes the role's range data and the body's arm; data of another kind is an error naming the role.
    void Renew() override;
    /// Clears the view-cone mesh and puts the held model back in its hand pose.
    void CleanUp() override;
    /// A `NextBot` in reach that can die and lives, while this weapon can attack.
    AttackType ShouldAIAttack() override;
    /// Up to five parallel rays along the view; the first that hits is handled.
    virtual void Draw();

    const RayScan& Scan() const { return scan; }
    Character* Victim() const { return victim.Get(); }

private:
    void Init();
    void OnGrabReach();
    void OnGrabFinish();
    void OnFallOut();
    /// Lets go of the victim, as nobody's held character.
    void Release();

    const ZombieRangeData* data = nullptr;
    platform::Ref<GrabSkill> grabSkill;
    platform::Ref<Character> victim;
    RayScan scan;
};

}  // namespace game
