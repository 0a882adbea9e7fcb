#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"
#include "weapons/WeaponUser.h"

namespace platform {
class ParticleSystem;
}

namespace game {

/// A model that shoots: the projectile template, the muzzle whose pose starts each projectile, and the muzzle flash.
/// Guns and the killers' projectile weapons need it.
class BowWeaponUser : public WeaponUser {
public:
    platform::Template arrow;
    /// The muzzle: where and which way projectiles leave.
    platform::Ref<platform::GameObject> arrowPoint;
    platform::Ref<platform::ParticleSystem> Muzzle;

    /// The muzzle object, or the model's own when none is set.
    platform::GameObject& ArrowPoint() { return arrowPoint ? *arrowPoint : Node(); }
    void PlayMuzzle();
};

}  // namespace game
