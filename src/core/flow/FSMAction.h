#pragma once

#include <string>

namespace game {

class FSMState;

/// A unit of behaviour of one state of an `FSM`, called on entering, every frame, after the frame's other updates,
/// every fixed step and on leaving that state. The state only refers to it: whoever adds an action keeps it alive.
class FSMAction {
public:
    /// Records the owner only; the creator adds the action to the state with `FSMState::AddAction`.
    explicit FSMAction(FSMState& owner) : owner(&owner) {}
    virtual ~FSMAction() = default;
    FSMAction(const FSMAction&) = delete;
    FSMAction& operator=(const FSMAction&) = delete;

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnExit() {}

    FSMState& GetOwner() const { return *owner; }
    /// How warnings name this action; its class name unless a kind says otherwise.
    virtual std::string ToString() const;

private:
    FSMState* owner;
};

}  // namespace game
