/*
 * Owns the states of a machine and moves it between them. The map holds each state by unique_ptr,
 * so the pointers that AddState hands out stay valid while more states are added. Begin and
 * SendEvent only find a destination; ChangeToState does the actual change, and the three tick
 * methods run one pass each over whatever state is current.
 */
#include "core/flow/FSM.h"

#include <string>

#include "core/flow/FSMAction.h"
#include "platform/scene/Log.h"

namespace game {

namespace {

/// One walk over `state`'s actions: by position, the length read before every step, stopping once the machine has left
/// the state that was current when the walk began.
template <class Call>
void RunPass(const FSM& machine, const FSMState& state, Call call) {
    // Remembered once, so an action that changes the state ends the walk before the next action of
    // the old state runs. Indexing rather than iterators lets an action append to the list, which
    // may reallocate it.
    FSMState* const start = machine.CurrentState();
    const auto& actions = state.GetActions();
    for (size_t i = 0; i < actions.size() && machine.CurrentState() == start; ++i) call(*actions[i]);
}

}  // namespace

FSMState* FSM::AddState(int32_t id) {
    // Checked before the map is touched: replacing an entry would destroy a state that transitions
    // and callers may still point to.
    if (stateMap.contains(id)) {
        platform::Log::Warning("The FSM already contains: " + std::to_string(id));
        return nullptr;
    }
    auto& slot = stateMap[id];
    slot = std::make_unique<FSMState>(id, *this);
    return slot.get();
}

void FSM::Begin(int32_t id) {
    const auto found = stateMap.find(id);
    if (found == stateMap.end()) {
        platform::Log::Warning("The FSM doesn't contain: " + std::to_string(id));
        return;
    }
    ChangeToState(*found->second);
}

void FSM::ChangeToState(FSMState& state) {
    if (currentState != nullptr) RunPass(*this, *currentState, [](FSMAction& action) { action.OnExit(); });
    // Must be set before the enter pass, because RunPass takes the current state as its reference.
    // If an OnEnter changes the state again, that inner change completes and the remaining enter
    // actions here are skipped.
    currentState = &state;
    RunPass(*this, state, [](FSMAction& action) { action.OnEnter(); });
}

// Needs a started machine, because ResolveTransition reads the current state without a null check.
void FSM::SendEvent(int32_t eventId) {
    if (FSMState* destination = ResolveTransition(eventId)) {
        ChangeToState(*destination);
        return;
    }
    platform::Log::Warning("The current state " + std::to_string(currentState->GetId()) + " of FSM " + name +
                           " has no transition for event " + std::to_string(eventId));
}

FSMState* FSM::ResolveTransition(int32_t eventId) const {
    return currentState->GetTransition(eventId);
}

int32_t FSM::GetCurrentState() const {
    return currentState->GetId();
}

void FSM::Tick() {
    if (currentState != nullptr) RunPass(*this, *currentState, [](FSMAction& action) { action.OnUpdate(); });
}

void FSM::LateTick() {
    if (currentState != nullptr) RunPass(*this, *currentState, [](FSMAction& action) { action.OnLateUpdate(); });
}

void FSM::FixedTick() {
    if (currentState != nullptr) RunPass(*this, *currentState, [](FSMAction& action) { action.OnFixedUpdate(); });
}

}  // namespace game
