/*
 * Tests whether the start behaviour's agent is almost at its goal.
 */
#include "characters/movers/AIDestinationReachedTransision.h"

#include "characters/Character.h"
#include "characters/behaviour/CharacterBehaviour.h"
#include "platform/navigation/NavMeshAgent.h"

namespace game {

namespace {
constexpr float kArrivalDistance = 0.5f;  ///< World units.
}

bool AIDestinationReachedTransision::IsConditionFullfilled() {
    // The comparison is strict: 0.49 left fulfils it, exactly 0.5 does not.
    return Start().GetCharacter().NavigationAgent().RemainingDistance() < kArrivalDistance;
}

}  // namespace game
