/*
 * Ends a gun attack by testing the gun and its bullets first, then the target, and last the reach
 * and time.
 */
#include "characters/behaviour/GunAttackOverTransition.h"

#include "characters/Character.h"
#include "characters/behaviour/GunAttackBehaviour.h"
#include "platform/scene/GameObject.h"
#include "weapons/RaycastWeapon.h"
#include "weapons/data/GunData.h"

namespace game {

GunAttackOverTransition::GunAttackOverTransition(GunAttackBehaviour& start, CharacterBehaviour& end)
    : ReachOrTimeTransition(start, end, kLeastTime, kMostTime) {}

bool GunAttackOverTransition::IsConditionFullfilled() {
    const auto* gun = dynamic_cast<const RaycastWeapon*>(HeldWeapon());
    // Holding no gun ends the attack just as an empty one does.
    if (!gun || gun->CurrentBulletCount() <= 0) return true;
    // A target destroyed since the attack began ends it.
    const platform::GameObject* target = Target();
    // The reach test below takes a reference, so null must leave here.
    if (!target) return true;
    return IsOutOfReachOrTime(*target, gun->Data()->Range());
}

}  // namespace game
