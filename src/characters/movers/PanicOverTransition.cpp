/*
 * Ends a flight at once if the chaser is gone, and otherwise when less than 0.4 world units of the
 * run remain.
 */
#include "characters/movers/PanicOverTransition.h"

#include "characters/movers/AIPanic.h"
#include "platform/navigation/NavMeshAgent.h"

namespace game {

namespace {
constexpr float kArrivalDistance = 0.4f;  ///< World units.
}

PanicOverTransition::PanicOverTransition(AIPanic& start, CharacterBehaviour& end)
    : Transition(start, end), panic(&start) {}

bool PanicOverTransition::IsConditionFullfilled() {
    // Tested first, so without a chaser the remaining distance does not matter.
    if (!panic->Chaser) return true;
    return panic->NavigationAgent().RemainingDistance() < kArrivalDistance;
}

}  // namespace game
