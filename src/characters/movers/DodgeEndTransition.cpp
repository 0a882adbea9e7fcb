/*
 * Ends a dodge when its path has been calculated and the agent has at most half a world unit left
 * to go.
 */
#include "characters/movers/DodgeEndTransition.h"

#include "characters/movers/AIDodger.h"
#include "platform/navigation/NavMeshAgent.h"

namespace game {

namespace {
constexpr float kArrivalDistance = 0.5f;  ///< World units.
}

DodgeEndTransition::DodgeEndTransition(AIDodger& start, CharacterBehaviour& end)
    : Transition(start, end), dodger(&start) {}

bool DodgeEndTransition::IsConditionFullfilled() {
    // The flag comes first, so a short distance cannot end a step that has no path yet.
    return dodger->IsCalculatedPath && dodger->NavigationAgent().RemainingDistance() <= kArrivalDistance;
}

}  // namespace game
