#include "characters/movers/AIMoveToPosition.h"

#include "characters/Character.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {
/// How far from the given point the goal may lie, world units.
constexpr float kGoalReach = 2.f;
}  // namespace

AIMoveToPosition::AIMoveToPosition(Character& character) : AIMover(character) {}

void AIMoveToPosition::Move() {
    AIMover::Move();
    SetMovingState(true);
}

platform::Vec3 AIMoveToPosition::SetPosition(const platform::Vec3& point) {
    platform::NavMeshHit hit;
    position = platform::NavMesh::SamplePosition(point, kGoalReach, hit) ? hit.position : character->Node().Position();
    navigationAgent->SetDestination(position);
    return position;
}

}  // namespace game
