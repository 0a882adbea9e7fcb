#include "weapons/SwordWeapon.h"

#include "characters/Character.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {

// A sword-felled body slides less far.
constexpr float kDeadDrag = 3.f;

}  // namespace

void SwordWeapon::Execute(Character& victim) {
    // The sword drives the victim along the owner's facing.
    const platform::Vec3 f = character->Node().Forward();
    Strike(victim, {.aliveImpulse = 2.f * f + platform::kUp,
                    .deadImpulse = 2.f * platform::kUp + 3.f * f,
                    .deadDrag = kDeadDrag,
                    .bloodRotation = platform::LookRotation(-f)});
}

}  // namespace game
