/*
 * Lets a patrolling gunner look around with its gun now and then, and passes what it found to the
 * attack behaviour before that starts.
 */
#include "characters/behaviour/GunAttackTransition.h"

#include "characters/Character.h"
#include "characters/behaviour/GunAttackBehaviour.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/RaycastWeapon.h"

namespace game {

GunAttackTransition::GunAttackTransition(CharacterBehaviour& start, GunAttackBehaviour& end)
    : Transition(start, end), updateFrame(platform::Random().Range(0, kLookEvery)), attack(&end) {}

bool GunAttackTransition::IsConditionFullfilled() {
    // A phase of 4 looks on frames 4, 14, 24 and so on.
    if (platform::Time::FrameCount() % kLookEvery != updateFrame) return false;
    const CharacterWeaponManager* weapons = Start().GetCharacter().GetCharacterWeaponManager();
    auto* gun = dynamic_cast<RaycastWeapon*>(weapons ? weapons->GetWeapon() : nullptr);
    // A gunner holding anything but a gun does not attack from here.
    if (!gun) return false;
    gun->CheckFOV();
    if (!gun->HasTargetInRange()) return false;
    const RayScan& scan = gun->Scan();
    platform::GameObject* target = nullptr;
    // Characters go before props. If the first one is gone, the target stays null and no prop is
    // tried on this look.
    if (!scan.Characters().empty()) {
        if (Character* first = scan.Characters().front().Get()) target = &first->Node();
    } else {
        // Taking the front unchecked relies on HasTargetInRange meaning that one of the two lists
        // has an entry.
        target = scan.BreakableObjects().front().first.Get();
    }
    if (!target) return false;
    attack->SetTarget(target);
    return true;
}

}  // namespace game
