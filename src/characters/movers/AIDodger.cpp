#include "characters/movers/AIDodger.h"

#include "characters/Character.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"

namespace game {

namespace {
/// A step is done once this little path, world units, is left.
constexpr float kArrivalDistance = 0.5f;
/// The side step, world units, and how far from its end the mesh may lie.
constexpr float kStep = 3.f;
constexpr float kStepReach = 5.f;
/// The way back, taken when the chosen side has no mesh near: how far from its end the mesh may lie.
constexpr float kFallbackReach = 20.f;
}  // namespace

AIDodger::AIDodger(Character& character) : AIMover(character) {}

void AIDodger::Move() {
    AIMover::Move();
    GetNextPosition();
}

platform::Vec3 AIDodger::GetNextPosition() {
    platform::NavMeshAgent& agent = *navigationAgent;
    Character* threat = Target.Get();
    if (agent.RemainingDistance() <= kArrivalDistance && threat) {
        SetRun();
        const float side = platform::Random().Value() < 0.5f ? kStep : -kStep;
        const platform::Vec3 body = character->Node().Position();
        const platform::Vec3 right = threat->Node().Right();
        platform::NavMeshHit hit;
        if (platform::NavMesh::SamplePosition(body + side * right, kStepReach, hit) ||
            platform::NavMesh::SamplePosition(body - side * right, kFallbackReach, hit)) {
            agent.SetDestination(hit.position);
        }
        IsCalculatedPath = true;
        Target = nullptr;
    }
    return agent.NextPosition();
}

}  // namespace game
