#include "characters/behaviour/GunAttackOverTransition.h"

#include "characters/Character.h"
#include "characters/behaviour/GunAttackBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/RaycastWeapon.h"
#include "weapons/data/GunData.h"

namespace game {

GunAttackOverTransition::GunAttackOverTransition(GunAttackBehaviour& start, CharacterBehaviour& end)
    : Transition(start, end), time(platform::Random().Range(kLeastTime, kMostTime)), attack(&start) {}

bool GunAttackOverTransition::IsConditionFullfilled() {
    const Character& self = Start().GetCharacter();
    const CharacterWeaponManager* weapons = self.GetCharacterWeaponManager();
    const auto* gun = dynamic_cast<const RaycastWeapon*>(weapons ? weapons->GetWeapon() : nullptr);
    if (!gun || gun->CurrentBulletCount() <= 0) return true;
    // A target destroyed since the attack began ends it.
    const platform::GameObject* target = attack->Target();
    if (!target) return true;
    const float range = gun->Data()->Range();
    if (platform::SqrDistance(self.Node().Position(), target->Position()) > range * range) return true;
    time -= platform::Time::Delta();
    if (time > 0.f) return false;
    time = platform::Random().Range(kLeastTime, kMostTime);
    return true;
}

}  // namespace game
