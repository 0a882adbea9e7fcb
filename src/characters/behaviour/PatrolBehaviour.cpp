#include "characters/behaviour/PatrolBehaviour.h"

#include "characters/Character.h"
#include "characters/RoleData.h"
#include "pickups/collect/Collector.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "weapons/CharacterWeaponManager.h"

namespace game {

namespace {

/// Marks a walk to a destination, in place of the time a rest began.
constexpr float kWalking = -1.f;
/// Remaining path, in world units, above which the destination is not yet reached.
constexpr float kArrivalDistance = 0.5f;
/// Patrol walks at this share of the character's speed.
constexpr float kPatrolSpeedShare = 0.75f;
/// A destination lies this many world units away, from the first up to but not including the second.
constexpr int kMinDestinationDistance = 10;
constexpr int kMaxDestinationDistance = 20;

}  // namespace

PatrolBehaviour::PatrolBehaviour(Character& character)
    : BaseBehaviour(character), navigationAgent(&character.NavigationAgent()) {
    weaponManager = character.GetCharacterWeaponManager();
    IsMoveByDistance = false;
}

void PatrolBehaviour::OnStart() {
    reachDestinationTimeStamp = platform::Time::Now();
    if (platform::NavMeshAgent* agent = navigationAgent.Get()) {
        if (const RoleData* data = character->DataRole()) agent->SetAngularSpeed(data->TurningSpeed());
        agent->SetUpdateRotation(true);
    }
}

void PatrolBehaviour::OnExit() {}

void PatrolBehaviour::DoBehaviour() {
    BaseBehaviour::DoBehaviour();
    if (character->CanMove()) Move();
    character->GetCollector().Collect();
}

void PatrolBehaviour::Move() {
    platform::NavMeshAgent* agent = navigationAgent.Get();
    if (!agent) return;
    if (agent->IsStopped()) agent->Resume();
    agent->SetSpeed(character->Speed() * kPatrolSpeedShare);
    BaseBehaviour::Move();
    const bool moving =
        reachDestinationTimeStamp == kWalking || platform::Time::Now() - reachDestinationTimeStamp > nextRestTime;
    SetMovingState(moving);
    GetNextPosition();
}

platform::Vec3 PatrolBehaviour::GetNextPosition() {
    platform::NavMeshAgent& agent = *navigationAgent;
    const platform::Vec3 body = character->Node().Position();
    if (agent.RemainingDistance() > kArrivalDistance) return agent.NextPosition();
    const float now = platform::Time::Now();
    if (reachDestinationTimeStamp == kWalking) {
        reachDestinationTimeStamp = now;
        agent.SetDestination(body);
        return body;
    }
    if (now - reachDestinationTimeStamp <= nextRestTime) return body;
    agent.SetDestination(GetRandomPosition());
    nextRestTime = IsRandomRestTime ? platform::Random().Range(0.f, RestTime) : RestTime;
    reachDestinationTimeStamp = kWalking;
    return agent.NextPosition();
}

platform::Vec3 PatrolBehaviour::GetRandomPosition() const {
    const platform::Vec3 body = character->Node().Position();
    const float distance = float(platform::Random().Range(kMinDestinationDistance, kMaxDestinationDistance));
    const platform::Vec2 direction = platform::Random().InsideUnitCircle();
    const platform::Vec3 wanted{body.x + direction.x * distance, body.y, body.z + direction.y * distance};
    platform::NavMeshHit hit;
    // Without a mesh point in reach the character stays put and tries again after its next rest.
    return platform::NavMesh::SamplePosition(wanted, distance, hit) ? hit.position : body;
}

bool PatrolBehaviour::IsResting() const {
    return reachDestinationTimeStamp != kWalking && platform::Time::Now() - reachDestinationTimeStamp <= nextRestTime;
}

}  // namespace game
