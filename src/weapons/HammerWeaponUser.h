#pragma once

#include "weapons/WeaponUser.h"

namespace game {

/// A model whose attack effect lands on the ground below it.
class HammerWeaponUser : public WeaponUser {
public:
    /// World units the effect looks down for the ground, and its lift above it.
    static constexpr float kGroundReach = 300.f;
    static constexpr float kLift = 4.f;

    void OnAttackFrame() override;
};

}  // namespace game
