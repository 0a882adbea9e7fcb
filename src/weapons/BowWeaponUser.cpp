/*
 * Plays the model's muzzle flash, or nothing when none is set.
 */
#include "weapons/BowWeaponUser.h"

#include "platform/render/ParticleSystem.h"

namespace game {

void BowWeaponUser::PlayMuzzle() {
    if (Muzzle) Muzzle->Play();
}

}  // namespace game
