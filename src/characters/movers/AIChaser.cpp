/*
 * Drives a body after its target at raised speed, resetting the agent's goal on each step so that
 * it follows a moving target.
 */
#include "characters/movers/AIChaser.h"

#include <limits>

#include "characters/Character.h"
#include "characters/behaviour/ChaseBehaviour.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {
/// Chasers run at this share of the character's speed.
constexpr float kChaseSpeedShare = 1.2f;
/// Within this many world units the chaser turns itself to face the target.
constexpr float kFaceDistance = 5.f;
}  // namespace

AIChaser::AIChaser(Character& character) : AIMover(character) {}

void AIChaser::Move() {
    // Replaces AIMover::Move, which would set the speed at a share of 1; a character speed of 5
    // becomes 6 here.
    Walk(kChaseSpeedShare);
    GetNextPosition();
    CollectAndStepWeapon();
}

platform::Vec3 AIChaser::GetNextPosition() {
    return ChaseStep(kFaceDistance);
}

float AIChaser::StopShort() const {
    const platform::GameObject* cone = character->fovMeshFilter;
    const platform::MeshRenderer* renderer = cone ? cone->Get<platform::MeshRenderer>() : nullptr;
    if (!renderer || !renderer->GetMesh()) return 0.f;
    // A mesh with bounds of 6 by 0 by 8 has a diagonal of 10, so the chaser stops 5 short.
    return platform::Length(renderer->GetMesh()->LocalBounds().Size()) / 2.f;
}

platform::Vec3 AIChaser::ChaseStep(float faceDistance) {
    Character* target = Target.Get();
    // Returns before touching the agent, which keeps any destination it was given earlier.
    if (!target || !target->Node().IsActiveInHierarchy()) return character->Node().Position();
    SetRun();
    const float stopShort = StopShort();
    navigationAgent->SetDestination(ChaseBehaviour::GoalNear(*character, *target, stopShort, stopShort));
    ChaseBehaviour::TurnToward(*character, *navigationAgent, target->Node().Position(), faceDistance);
    return navigationAgent->NextPosition();
}

}  // namespace game
