/*
 * Runs a group of movers as one. Each step asks the active mover which behaviour comes next and
 * moves that one, while the events of every mover in the set are raised again as the set's own.
 */
#include "characters/movers/MoverSet.h"

#include "characters/Character.h"
#include "platform/navigation/NavMeshAgent.h"

namespace game {

void MoverSet::Use(std::vector<std::unique_ptr<MoveBehaviour>> behaviours) {
    moveBehaviours = std::move(behaviours);
    // A plain pointer into the owned set; an empty set leaves it null, and stepping then does
    // nothing.
    activeMoveBehaviour = moveBehaviours.empty() ? nullptr : moveBehaviours.front().get();
    for (const auto& behaviour : moveBehaviours) {
        // The handlers capture this object's address, which is one reason it must not be copied.
        behaviour->OnStandingStill.Add([this](Character& body) { OnStandingStill.Raise(body); });
        behaviour->OnMoving.Add([this](Character& body) { OnMoving.Raise(body); });
    }
}

void MoverSet::LetAgentTurn() {
    character->NavigationAgent().SetUpdateRotation(true);
}

void MoverSet::Move() {
    if (!activeMoveBehaviour) return;
    // Every mover of a set and every end of its transitions is a mover.
    activeMoveBehaviour = static_cast<MoveBehaviour*>(activeMoveBehaviour->GetNextBehaviour());
    activeMoveBehaviour->Move();
}

}  // namespace game
