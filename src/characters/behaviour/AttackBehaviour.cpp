/*
 * Steps a computer attack: turn toward the target, then update the weapon, then collect. Starting
 * takes rotation away from the navigation agent and exiting gives it back, so the two calls must
 * stay paired or the agent's setting outlives the attack.
 */
#include "characters/behaviour/AttackBehaviour.h"

#include "characters/Character.h"
#include "characters/RoleData.h"
#include "pickups/collect/Collector.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "weapons/CharacterWeaponManager.h"

namespace game {

platform::GameObject* AttackBehaviour::Target() const {
    return target.Get();
}

void AttackBehaviour::SetTarget(platform::GameObject* newTarget) {
    target = newTarget;
}

void AttackBehaviour::OnStart() {
    character->NavigationAgent().SetUpdateRotation(false);
}

void AttackBehaviour::OnExit() {
    character->NavigationAgent().SetUpdateRotation(true);
}

void AttackBehaviour::DoBehaviour() {
    platform::GameObject& body = character->Node();
    if (const platform::GameObject* aim = target.Get()) {
        platform::Vec3 toward = aim->Position() - body.Position();
        // A target at the body's own position gives no direction to look along.
        if (platform::Length(toward) > 0.f) {
            const RoleData* data = character->DataRole();
            // Scaled by frame time: 180 degrees per second over 0.02 seconds allows 3.6 degrees.
            // Without role data the limit is zero.
            const float degrees = (data ? data->TurningSpeed() : 0.f) * platform::Time::Delta();
            body.SetRotation(platform::RotateTowards(body.Rotation(), platform::LookRotation(toward), degrees));
        }
    }
    if (CharacterWeaponManager* weapons = character->GetCharacterWeaponManager()) weapons->OnUpdate();
    character->GetCollector().Collect();
}

}  // namespace game
