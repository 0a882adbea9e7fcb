/*
 * Drives a pursuit in two calls, a walk at a share of 1.2 and then the shared chase step with an
 * unbounded distance.
 */
#include "characters/movers/AIRangeChaser.h"

#include <limits>

#include "platform/navigation/NavMeshAgent.h"

namespace game {

namespace {
constexpr float kChaseSpeedShare = 1.2f;
}

AIRangeChaser::AIRangeChaser(Character& character) : AIChaser(character) {}

void AIRangeChaser::Move() {
    Walk(kChaseSpeedShare);
    // The returned position is dropped; the call is made for the chase step it runs.
    GetNextPosition();
}

platform::Vec3 AIRangeChaser::GetNextPosition() {
    return ChaseStep(std::numeric_limits<float>::infinity());
}

void AIRangeChaser::OnExit() {
    navigationAgent->SetUpdateRotation(true);
}

}  // namespace game
