/*
 * Supplies the step that agent-driven movers share: movement first, then pickups and the weapon.
 * Subclasses call Move, or combine Walk and CollectAndStepWeapon when they need another speed.
 */
#include "characters/movers/AIMover.h"

#include "characters/Character.h"
#include "characters/CharacterAction.h"
#include "pickups/collect/Collector.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "weapons/CharacterWeaponManager.h"

namespace game {

// The agent is taken once, here, so the character must already have it when a mover is built.
AIMover::AIMover(Character& character) : MoveBehaviour(character), navigationAgent(&character.NavigationAgent()) {
    IsMoveByDistance = false;
}

void AIMover::Move() {
    Walk(1.f);
    CollectAndStepWeapon();
}

void AIMover::Walk(float speedShare) {
    platform::NavMeshAgent& agent = *navigationAgent;
    if (agent.IsStopped()) agent.Resume();
    // Set on every step, so a change in the character's speed takes effect on the next one.
    agent.SetSpeed(character->Speed() * speedShare);
    previousPosition = character->Node().Position();
}

void AIMover::CollectAndStepWeapon() {
    character->GetCollector().Collect();
    if (CharacterWeaponManager* manager = character->GetCharacterWeaponManager()) manager->OnUpdate();
}

void AIMover::SetRun() {
    if (platform::Animator* animator = character->AliveAnimator()) {
        animator->SetBool(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Run), true);
    }
}

}  // namespace game
