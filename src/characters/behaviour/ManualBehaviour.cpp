#include "characters/behaviour/ManualBehaviour.h"

#include "characters/Character.h"
#include "characters/control/ManualMover.h"
#include "pickups/collect/Collector.h"
#include "platform/scene/GameObject.h"
#include "weapons/CharacterWeaponManager.h"

namespace game {

ManualBehaviour::ManualBehaviour(Character& character)
    : BaseBehaviour(character), mover(std::make_unique<ManualMover>(character)) {
    weaponManager = character.Node().Get<CharacterWeaponManager>();
    // The player's stops and starts reach the behaviour machine too, so a stealth box seats the player.
    mover->OnStandingStill.Add([this](Character& who) { OnStandingStill.Raise(who); });
    mover->OnMoving.Add([this](Character& who) { OnMoving.Raise(who); });
}

ManualBehaviour::~ManualBehaviour() = default;

void ManualBehaviour::DoBehaviour() {
    BaseBehaviour::DoBehaviour();
    if (character->CanMove()) mover->Move();
    if (CharacterWeaponManager* manager = weaponManager.Get()) manager->OnUpdate();
    character->GetCollector().Collect();
}

}  // namespace game
