/*
 * Drives one character after the Target that a chase transition has set. Each frame DoBehaviour
 * moves it if it may move, then steps the held weapon and collects pickups whether it moved or
 * not. Move sets the agent's speed and, through GetNextPosition, hands it a fresh goal near the
 * target and settles whether the agent or this code turns the body. The geometry sits in the
 * static GoalNear and TurnToward, which take their distances as arguments.
 */
#include "characters/behaviour/ChaseBehaviour.h"

#include <cmath>

#include "characters/Character.h"
#include "characters/CharacterAction.h"
#include "characters/RoleData.h"
#include "pickups/collect/Collector.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/Weapon.h"

namespace game {

namespace {

/// The chaser aims this many world units short of its target, on its own side.
constexpr float kStopShort = 2.f;
/// How far from that point the mesh may lie, in world units.
constexpr float kGoalReach = 1.f;
/// Within this many world units the chaser turns itself to face the target.
constexpr float kFaceDistance = 5.f;
/// How fast it turns then, per second.
constexpr float kFaceRate = 4.f;

}  // namespace

ChaseBehaviour::ChaseBehaviour(Character& character)
    : BaseBehaviour(character), navigationAgent(&character.NavigationAgent()) {
    weaponManager = character.Node().Get<CharacterWeaponManager>();
    IsMoveByDistance = false;
}

void ChaseBehaviour::OnStart() {
    const RoleData* data = character->DataRole();
    // Read again at each start. Without role data the fraction is 0, so the chase runs at plain
    // Speed().
    ultiSpeed = data ? data->UltiSpeed() : 0.f;
}

void ChaseBehaviour::OnExit() {}

void ChaseBehaviour::DoBehaviour() {
    BaseBehaviour::DoBehaviour();
    if (character->CanMove()) Move();
    CharacterWeaponManager* manager = weaponManager.Get();
    if (Weapon* weapon = manager ? manager->GetWeapon() : nullptr) weapon->OnUpdate();
    character->GetCollector().Collect();
}

void ChaseBehaviour::Move() {
    platform::NavMeshAgent* agent = navigationAgent.Get();
    if (!agent) return;
    if (agent->IsStopped()) agent->Resume();
    // The fraction comes on top of the full speed: a speed of 4 with a fraction of 0.5 gives 6.
    agent->SetSpeed(character->Speed() * (ultiSpeed + 1.f));
    BaseBehaviour::Move();
    GetNextPosition();
}

platform::Vec3 ChaseBehaviour::GetNextPosition() {
    Character* target = Target.Get();
    // With no active target the method leaves before it touches the destination, the rotation or
    // the run flag.
    if (!target || !target->Node().IsActiveInHierarchy()) return character->Node().Position();
    if (platform::Animator* animator = character->AliveAnimator()) {
        animator->SetBool(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Run), true);
    }
    navigationAgent->SetDestination(GetPosition());
    HandleRotation(target->Node().Position());
    return navigationAgent->NextPosition();
}

platform::Vec3 ChaseBehaviour::GetPosition() const {
    // Dereferences Target unchecked, so a caller must know that it is set; GetNextPosition tests
    // it first.
    return GoalNear(*character, *Target, kStopShort, kGoalReach);
}

void ChaseBehaviour::HandleRotation(const platform::Vec3& targetPosition) {
    TurnToward(*character, *navigationAgent, targetPosition, kFaceDistance);
}

platform::Vec3 ChaseBehaviour::GoalNear(const Character& chaser, const Character& target, float stopShort,
                                        float reach) {
    const platform::Vec3 goal = target.Node().Position();
    const platform::Vec3 toChaser = chaser.Node().Position() - goal;
    const float length = platform::Length(toChaser);
    // Standing exactly on the target gives no direction, and dividing by 0 would spoil the goal,
    // so the sample is then taken at the target itself. Otherwise a chaser at x = 0 and a target
    // at x = 10 give direction -1 and a wanted point at x = 8.
    const platform::Vec3 direction = length > 0.f ? toChaser / length : platform::Vec3(0.f);
    platform::NavMeshHit hit;
    if (platform::NavMesh::SamplePosition(goal + direction * stopShort, reach, hit)) return hit.position;
    return goal;
}

void ChaseBehaviour::TurnToward(Character& chaser, platform::NavMeshAgent& agent, const platform::Vec3& targetPosition,
                                float faceDistance) {
    platform::GameObject& body = chaser.Node();
    const platform::Vec3 toTarget = targetPosition - body.Position();
    const float squared = platform::SqrLength(toTarget);
    // Compares squares to spare a root: 5 units means below 25. Zero is left out because
    // LookRotation needs a direction.
    if (squared > 0.f && squared < faceDistance * faceDistance) {
        // The agent must stop writing the rotation while the body is turned here, or the two would
        // compete.
        agent.SetUpdateRotation(false);
        // The exponential keeps the turn even across frame rates: a 0.1 s frame covers 1 - e^-0.4,
        // about 0.33 of the remaining angle, and two 0.05 s frames cover the same.
        const float share = 1.f - std::exp(-kFaceRate * platform::Time::Delta());
        body.SetRotation(platform::Slerp(body.Rotation(), platform::LookRotation(toTarget), share));
    } else {
        agent.SetUpdateRotation(true);
    }
}

}  // namespace game
