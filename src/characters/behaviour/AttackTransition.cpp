/*
 * Asks the character's weapon whether an attack is due and turns the answer into yes or no, noting
 * when a character target was first seen.
 */
#include "characters/behaviour/AttackTransition.h"

#include "characters/Character.h"
#include "characters/behaviour/CharacterBehaviour.h"
#include "platform/scene/Time.h"
#include "weapons/AttackType.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/Weapon.h"

namespace game {

namespace {
constexpr float kNoTarget = -1.f;
}

bool AttackTransition::IsConditionFullfilled() {
    Character& self = Start().GetCharacter();
    CharacterWeaponManager* manager = self.GetCharacterWeaponManager();
    Weapon* weapon = manager ? manager->GetWeapon() : nullptr;
    // Comes before the weapon is asked, as a character may have no manager or no weapon.
    if (!self.CanKill() || !weapon) return false;
    switch (weapon->ShouldAIAttack()) {
        case AttackType::BREAK_OBJECT: return true;
        case AttackType::SHOULD_NOT_ATTACK: lastTimeFoundTarget = kNoTarget; return false;
        case AttackType::ATTACK_CHARACTER:
            // Only the first sighting sets the time; it holds until the weapon answers that it
            // should not attack.
            if (lastTimeFoundTarget == kNoTarget) lastTimeFoundTarget = platform::Time::Now();
            return true;
    }
    return false;
}

}  // namespace game
