/*
 * Adds a gunner's own steps after those of the inherited attack.
 */
#include "characters/behaviour/GunAttackBehaviour.h"

#include "characters/Character.h"
#include "platform/navigation/NavMeshAgent.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/RaycastWeapon.h"

namespace game {

void GunAttackBehaviour::OnStart() {
    AttackBehaviour::OnStart();
    // OnExit does not resume the agent; PatrolBehaviour::Move does so when it finds it stopped.
    character->NavigationAgent().SetStopped(true);
}

void GunAttackBehaviour::OnExit() {
    AttackBehaviour::OnExit();
    const CharacterWeaponManager* weapons = character->GetCharacterWeaponManager();
    // The cast gives null for no weapon or another kind, and nothing is cleared.
    if (auto* gun = dynamic_cast<RaycastWeapon*>(weapons ? weapons->GetWeapon() : nullptr)) gun->Scan().ClearTargeted();
}

}  // namespace game
