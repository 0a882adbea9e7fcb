#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace game {

class FSM;
class FSMAction;

/// A state of an `FSM`: an id, an ordered list of actions and transitions keyed by event id.
class FSMState {
public:
    FSMState(int32_t id, FSM& owner) : id(id), owner(&owner) {}
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;

    int32_t GetId() const { return id; }
    FSM& Owner() const { return *owner; }
    /// The live list, in the order of calling.
    const std::vector<FSMAction*>& GetActions() const { return actions; }

    /// Appends `action` unless it is listed already; one owned by another state is warned about and added all the same.
    void AddAction(FSMAction& action);
    /// Removes the first occurrence; true when it was listed.
    bool RemoveAction(FSMAction& action);
    /// A second destination for the same event is an error and is ignored.
    void AddTransition(int32_t eventId, FSMState& destination);
    /// Null when the event has no transition.
    FSMState* GetTransition(int32_t eventId) const;
    /// Forwards to the owning machine.
    void SendEvent(int32_t eventId);

private:
    int32_t id;
    FSM* owner;
    std::map<int32_t, FSMState*> transitionMap;
    std::vector<FSMAction*> actions;
};

}  // namespace game
