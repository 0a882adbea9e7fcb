/*
 * Ends a ranged attack by testing the target and the weapon first and leaving reach and time to
 * the base check. That check comes last because it needs a live target and a range, and because it
 * counts the time down.
 */
#include "characters/behaviour/ZombieRangeAttackOverTransition.h"

#include "characters/Character.h"
#include "characters/behaviour/ZombieRangeAttackBehaviour.h"
#include "platform/scene/GameObject.h"
#include "weapons/ZombieRangeWeapon.h"
#include "weapons/data/ZombieRangeData.h"

namespace game {

ZombieRangeAttackOverTransition::ZombieRangeAttackOverTransition(ZombieRangeAttackBehaviour& start,
                                                                 CharacterBehaviour& end)
    : ReachOrTimeTransition(start, end, kLeastTime, kMostTime) {}

bool ZombieRangeAttackOverTransition::IsConditionFullfilled() {
    const platform::GameObject* target = Target();
    const Character* victim = target ? target->Get<Character>() : nullptr;
    // A target destroyed since the attack began ends it.
    if (!victim || !victim->IsAlive()) return true;
    // The cast of a null weapon is null too, so empty hands end the attack like a weapon of
    // another kind.
    const auto* gun = dynamic_cast<const ZombieRangeWeapon*>(HeldWeapon());
    if (!gun) return true;
    return IsOutOfReachOrTime(*target, gun->Data()->Range());
}

}  // namespace game
