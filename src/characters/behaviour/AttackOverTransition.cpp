/*
 * Lets the start behaviour end as soon as its character stops reporting an attack.
 */
#include "characters/behaviour/AttackOverTransition.h"

#include "characters/Character.h"
#include "characters/behaviour/CharacterBehaviour.h"

namespace game {

bool AttackOverTransition::IsConditionFullfilled() {
    return !Start().GetCharacter().IsAttacking();
}

}  // namespace game
