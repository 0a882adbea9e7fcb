#include "characters/behaviour/PatrolWalk.h"

#include "characters/Character.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

namespace game {

namespace {

/// Marks a walk to a destination, in place of the time a rest began.
constexpr float kWalking = -1.f;
/// Remaining path, in world units, above which the destination is not yet reached.
constexpr float kArrivalDistance = 0.5f;
/// A destination lies this many world units away, from the first up to but not including the second.
constexpr int kMinDestinationDistance = 10;
constexpr int kMaxDestinationDistance = 20;

}  // namespace

void PatrolWalk::Begin() {
    reachDestinationTimeStamp = platform::Time::Now();
}

bool PatrolWalk::IsMoving() const {
    return reachDestinationTimeStamp == kWalking || platform::Time::Now() - reachDestinationTimeStamp > nextRestTime;
}

bool PatrolWalk::IsResting() const {
    return !IsMoving();
}

platform::Vec3 PatrolWalk::Next(const Character& character, platform::NavMeshAgent& agent, bool isRandomRest,
                                float restTime) {
    const platform::Vec3 body = character.Node().Position();
    if (agent.RemainingDistance() > kArrivalDistance) return agent.NextPosition();
    const float now = platform::Time::Now();
    if (reachDestinationTimeStamp == kWalking) {
        reachDestinationTimeStamp = now;
        agent.SetDestination(body);
        return body;
    }
    if (now - reachDestinationTimeStamp <= nextRestTime) return body;
    agent.SetDestination(RandomPosition(character));
    nextRestTime = isRandomRest ? platform::Random().Range(0.f, restTime) : restTime;
    reachDestinationTimeStamp = kWalking;
    return agent.NextPosition();
}

platform::Vec3 PatrolWalk::RandomPosition(const Character& character) {
    const platform::Vec3 body = character.Node().Position();
    const float distance = float(platform::Random().Range(kMinDestinationDistance, kMaxDestinationDistance));
    const platform::Vec2 direction = platform::Random().InsideUnitCircle();
    const platform::Vec3 wanted{body.x + direction.x * distance, body.y, body.z + direction.y * distance};
    platform::NavMeshHit hit;
    // Without a mesh point in reach the character stays put and tries again after its next rest.
    return platform::NavMesh::SamplePosition(wanted, distance, hit) ? hit.position : body;
}

}  // namespace game
