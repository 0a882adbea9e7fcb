#include "weapons/BatWeapon.h"

#include "characters/Character.h"
#include "platform/scene/GameObject.h"

namespace game {

void BatWeapon::Execute(Character& victim) {
    // The bat knocks the victim up and away along its own facing.
    const platform::Vec3 f = victim.Node().Forward();
    Strike(victim, {.aliveImpulse = 2.f * platform::kUp + 3.f * f, .deadImpulse = 2.f * f - 4.f * platform::kUp});
}

}  // namespace game
