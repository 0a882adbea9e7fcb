/*
 * Patrols while the character is hidden, switching its perspective on entry and back to third
 * person on exit.
 */
#include "characters/movers/NotSeenBehaviour.h"

#include "characters/Character.h"
#include "core/camera/PerspectiveCamera.h"
#include "weapons/CharacterWeaponManager.h"

namespace game {

void NotSeenBehaviour::OnStart() {
    PatrolBehaviour::OnStart();
    character->SetPerspective(Perspective::Obstruct);
}

void NotSeenBehaviour::DoBehaviour() {
    if (character->CanMove()) Move();
    // Outside the check above, so the weapon is stepped even while the character cannot move.
    if (CharacterWeaponManager* manager = character->GetCharacterWeaponManager()) manager->OnUpdate();
}

void NotSeenBehaviour::OnExit() {
    character->SetPerspective(Perspective::ThirdPerson);
}

}  // namespace game
