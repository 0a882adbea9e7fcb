/*
 * Runs a patrol by joining a PatrolWalk, which times the rests and picks destinations, to the
 * character's navigation agent. OnStart begins the walk and sets up turning; each frame Move sets
 * the speed, reports the moving state and advances the walk.
 */
#include "characters/behaviour/PatrolBehaviour.h"

#include "characters/Character.h"
#include "characters/RoleData.h"
#include "pickups/collect/Collector.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "weapons/CharacterWeaponManager.h"

namespace game {

namespace {
/// Patrol walks at this share of the character's speed.
constexpr float kPatrolSpeedShare = 0.75f;
}  // namespace

PatrolBehaviour::PatrolBehaviour(Character& character)
    : BaseBehaviour(character), navigationAgent(&character.NavigationAgent()) {
    weaponManager = character.GetCharacterWeaponManager();
    IsMoveByDistance = false;
}

void PatrolBehaviour::OnStart() {
    // The first patrol has a rest length of 0, so its rest is over once time advances; a later one
    // starts with the length last set.
    walk.Begin();
    if (platform::NavMeshAgent* agent = navigationAgent.Get()) {
        if (const RoleData* data = character->DataRole()) agent->SetAngularSpeed(data->TurningSpeed());
        // Gives turning back to the agent, since ChaseBehaviour::TurnToward may have left it
        // switched off.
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
    // Read before the walk advances, so a rest that begins in this frame shows in the next.
    SetMovingState(walk.IsMoving());
    GetNextPosition();
}

platform::Vec3 PatrolBehaviour::GetNextPosition() {
    // Needs a live agent, which Move has checked.
    return walk.Next(*character, *navigationAgent, IsRandomRestTime, RestTime);
}

platform::Vec3 PatrolBehaviour::GetRandomPosition() const {
    return PatrolWalk::RandomPosition(*character);
}

bool PatrolBehaviour::IsResting() const {
    return walk.IsResting();
}

}  // namespace game
