/*
 * Keeps a state's action list and its transition table, both as plain pointers that the state
 * never deletes. The state itself changes nothing in the machine: SendEvent passes the event to
 * the owner, which looks the destination up through GetTransition on its current state, not
 * necessarily this one.
 */
#include "core/flow/FSMState.h"

#include <algorithm>
#include <string>

#include "core/flow/FSM.h"
#include "core/flow/FSMAction.h"
#include "platform/scene/Log.h"

namespace game {

void FSMState::AddAction(FSMAction& action) {
    // Compares addresses, so two actions of the same class can both be listed.
    if (std::ranges::find(actions, &action) != actions.end()) {
        platform::Log::Warning("This state already contains " + action.ToString());
        return;
    }
    if (&action.GetOwner() != this) platform::Log::Warning("This state doesn't own " + action.ToString());
    actions.push_back(&action);
}

bool FSMState::RemoveAction(FSMAction& action) {
    const auto found = std::ranges::find(actions, &action);
    if (found == actions.end()) return false;
    actions.erase(found);
    return true;
}

void FSMState::AddTransition(int32_t eventId, FSMState& destination) {
    // emplace leaves an existing entry alone, so the first destination registered for an event
    // stays in force.
    if (!transitionMap.emplace(eventId, &destination).second) {
        platform::Log::Error("state " + std::to_string(id) + " already contains transition for " +
                             std::to_string(eventId));
    }
}

FSMState* FSMState::GetTransition(int32_t eventId) const {
    const auto found = transitionMap.find(eventId);
    return found == transitionMap.end() ? nullptr : found->second;
}

void FSMState::SendEvent(int32_t eventId) {
    owner->SendEvent(eventId);
}

}  // namespace game
