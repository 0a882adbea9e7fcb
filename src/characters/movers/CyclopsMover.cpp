/*
 * Builds the set of movers and wires the transitions between them. A player gets a manual mover
 * alone. Otherwise a patrol can lead to an attack or to a walk to a position, the walk leads to
 * the attack or back to the patrol, and the attack leads back to the patrol.
 */
#include "characters/movers/CyclopsMover.h"

#include "characters/Character.h"
#include "characters/behaviour/AttackOverTransition.h"
#include "characters/behaviour/AttackTransition.h"
#include "characters/control/ManualMover.h"
#include "characters/movers/AIAttack.h"
#include "characters/movers/AIDestinationReachedTransision.h"
#include "characters/movers/AIMoveToPosition.h"
#include "characters/movers/AIPatroller.h"
#include "characters/movers/CyclopsChaseTransition.h"

namespace game {

CyclopsMover::CyclopsMover(Character& character) : MoverSet(character) {
    std::vector<std::unique_ptr<MoveBehaviour>> set;
    if (character.IsPlayer()) {
        set.push_back(std::make_unique<ManualMover>(character));
        Use(std::move(set));
        return;
    }
    auto patroller = std::make_unique<AIPatroller>(character);
    auto attack = std::make_unique<AIAttack>(character);
    auto toPosition = std::make_unique<AIMoveToPosition>(character);
    // The attack is added before the chase because the first transition that holds wins.
    // Transitions refer to the movers themselves, which stay at their addresses when the owning
    // pointers move into the set.
    patroller->Transitions().push_back(std::make_unique<AttackTransition>(*patroller, *attack));
    patroller->Transitions().push_back(std::make_unique<CyclopsChaseTransition>(*patroller, *toPosition));
    toPosition->Transitions().push_back(std::make_unique<AttackTransition>(*toPosition, *attack));
    toPosition->Transitions().push_back(std::make_unique<AIDestinationReachedTransision>(*toPosition, *patroller));
    attack->Transitions().push_back(std::make_unique<AttackOverTransition>(*attack, *patroller));
    // The patroller goes in first, since the front of the set becomes the active mover.
    set.push_back(std::move(patroller));
    set.push_back(std::move(attack));
    set.push_back(std::move(toPosition));
    Use(std::move(set));
    LetAgentTurn();
}

}  // namespace game
