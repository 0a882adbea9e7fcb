#include "characters/behaviour/ZombieRangeAttackOverTransition.h"

#include "characters/Character.h"
#include "characters/behaviour/ZombieRangeAttackBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/ZombieRangeWeapon.h"
#include "weapons/data/ZombieRangeData.h"

namespace game {

ZombieRangeAttackOverTransition::ZombieRangeAttackOverTransition(ZombieRangeAttackBehaviour& start,
                                                                 CharacterBehaviour& end)
    : Transition(start, end), time(platform::Random().Range(kLeastTime, kMostTime)), attack(&start) {}

bool ZombieRangeAttackOverTransition::IsConditionFullfilled() {
    const platform::GameObject* target = attack->Target();
    const Character* victim = target ? target->Get<Character>() : nullptr;
    // A target destroyed since the attack began ends it.
    if (!victim || !victim->IsAlive()) return true;
    const Character& self = Start().GetCharacter();
    const CharacterWeaponManager* weapons = self.GetCharacterWeaponManager();
    const auto* gun = dynamic_cast<const ZombieRangeWeapon*>(weapons ? weapons->GetWeapon() : nullptr);
    if (!gun) return true;
    const float range = gun->Data()->Range();
    if (platform::SqrDistance(self.Node().Position(), target->Position()) > range * range) return true;
    time -= platform::Time::Delta();
    if (time > 0.f) return false;
    time = platform::Random().Range(kLeastTime, kMostTime);
    return true;
}

}  // namespace game
