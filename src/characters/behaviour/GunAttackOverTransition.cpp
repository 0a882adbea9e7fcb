#include "characters/behaviour/GunAttackOverTransition.h"

#include "characters/Character.h"
#include "characters/behaviour/GunAttackBehaviour.h"
#include "platform/scene/GameObject.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/RaycastWeapon.h"
#include "weapons/data/GunData.h"

namespace game {

GunAttackOverTransition::GunAttackOverTransition(GunAttackBehaviour& start, CharacterBehaviour& end)
    : ReachOrTimeTransition(start, end, kLeastTime, kMostTime), attack(&start) {}

bool GunAttackOverTransition::IsConditionFullfilled() {
    const Character& self = Start().GetCharacter();
    const CharacterWeaponManager* weapons = self.GetCharacterWeaponManager();
    const auto* gun = dynamic_cast<const RaycastWeapon*>(weapons ? weapons->GetWeapon() : nullptr);
    if (!gun || gun->CurrentBulletCount() <= 0) return true;
    // A target destroyed since the attack began ends it.
    const platform::GameObject* target = attack->Target();
    if (!target) return true;
    return IsOutOfReachOrTime(*target, gun->Data()->Range());
}

}  // namespace game
