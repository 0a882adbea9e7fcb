/*
 * Sends the agent to a scene object, setting the destination again on each step so a moved target
 * is followed.
 */
#include "characters/movers/AIMoveToTarget.h"

#include "characters/Character.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"

namespace game {

AIMoveToTarget::AIMoveToTarget(Character& character) : AIMover(character) {}

void AIMoveToTarget::Move() {
    AIMover::Move();
    GetNextPosition();
}

platform::Vec3 AIMoveToTarget::GetNextPosition() {
    platform::GameObject* target = Target.Get();
    // The agent's destination is left as it was when the target is gone or inactive.
    if (!target || !target->IsActiveInHierarchy()) return character->Node().Position();
    SetRun();
    navigationAgent->SetDestination(target->Position());
    return navigationAgent->NextPosition();
}

}  // namespace game
