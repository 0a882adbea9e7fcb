#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/flow/FSMState.h"

namespace game {

/// A small action-based state machine. Every pass walks the current state's actions by position, reading the list's
/// length before each step, and stops as soon as the current state has changed.
class FSM {
public:
    explicit FSM(std::string name) : name(std::move(name)) {}
    virtual ~FSM() = default;
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    /// Only in warnings.
    const std::string& Name() const { return name; }

    /// The new state, or null (with a warning) when the id is taken.
    FSMState* AddState(int32_t id);
    /// Changes to the state of that id; an unknown id is warned about and changes nothing.
    void Begin(int32_t id);
    /// Exit pass over the current state, then the change, then the enter pass. Changing to the current state runs both.
    void ChangeToState(FSMState& state);
    /// Follows the current state's transition for the event; without one it warns and stays.
    void SendEvent(int32_t eventId);
    /// The current state's destination for the event, or null; changes nothing.
    FSMState* ResolveTransition(int32_t eventId) const;
    /// The current state's id. Only on a started machine.
    int32_t GetCurrentState() const;
    /// Null until the machine is started.
    FSMState* CurrentState() const { return currentState; }

    /// Once a frame: the current state's `OnUpdate` pass. Nothing before the machine is started.
    void Tick();
    /// After the frame's other updates: the `OnLateUpdate` pass.
    void LateTick();
    /// Once a fixed step: the `OnFixedUpdate` pass.
    void FixedTick();

private:
    std::string name;
    FSMState* currentState = nullptr;
    std::map<int32_t, std::unique_ptr<FSMState>> stateMap;
};

}  // namespace game
