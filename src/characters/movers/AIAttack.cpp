/*
 * Keeps a body in place while it attacks.
 */
#include "characters/movers/AIAttack.h"

#include "characters/Character.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"

namespace game {

AIAttack::AIAttack(Character& character) : AIMover(character) {}

void AIAttack::Move() {
    // The base step resumes the agent, so the destination is then pinned to the body to stop it
    // walking off.
    AIMover::Move();
    SetMovingState(false);
    GetNextPosition();
    character->Attack();
}

platform::Vec3 AIAttack::GetNextPosition() {
    const platform::Vec3 body = character->Node().Position();
    navigationAgent->SetDestination(body);
    return body;
}

}  // namespace game
