#include "characters/movers/AIPatroller.h"

#include "characters/Character.h"
#include "core/Layers.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"

namespace game {

namespace {

/// Patrol walks at this share of the character's speed.
constexpr float kPatrolSpeedShare = 0.75f;
/// The door feeler starts this high above the agent and reaches this far ahead, world units.
constexpr float kDoorFeelerHeight = 1.f;
constexpr float kDoorFeelerLength = 1.f;
/// Away from a door the patroller heads this far, world units, turned by a whole angle in this range, degrees.
constexpr float kDoorEscapeDistance = 10.f;
constexpr int kLeastDoorTurn = 90;
constexpr int kMostDoorTurn = 269;

}  // namespace

AIPatroller::AIPatroller(Character& character) : AIMover(character) {}

void AIPatroller::OnStart() {
    walk.Begin();
}

void AIPatroller::Move() {
    Walk(kPatrolSpeedShare);
    SetMovingState(walk.IsMoving());
    GetNextPosition();
    CollectAndStepWeapon();
}

platform::Vec3 AIPatroller::GetNextPosition() {
    if (TurnAwayFromDoor()) return navigationAgent->NextPosition();
    return walk.Next(*character, *navigationAgent, IsRandomRestTime, RestTime);
}

bool AIPatroller::TurnAwayFromDoor() {
    platform::NavMeshAgent& agent = *navigationAgent;
    const platform::GameObject& agentNode = agent.Node();
    const platform::Vec3 from = agentNode.Position() + platform::Vec3(0.f, kDoorFeelerHeight, 0.f);
    if (!platform::Physics::Raycast(from, agentNode.Forward(), kDoorFeelerLength, platform::MaskOf(layers::kDoor))) {
        return false;
    }
    const float turn = float(platform::Random().Range(kLeastDoorTurn, kMostDoorTurn + 1));
    const platform::Quat yaw = platform::AngleAxis(turn, platform::kUp);
    const platform::GameObject& body = character->Node();
    agent.SetDestination(body.Position() + yaw * body.Forward() * kDoorEscapeDistance);
    return true;
}

}  // namespace game
