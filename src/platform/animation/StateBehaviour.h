#pragma once

#include <string_view>

namespace platform {

class Animator;

/// Where an animator stands in one of its states.
struct StateInfo {
    int nameHash = 0;            ///< `Animator::Hash` of the state's name; 0 for none.
    float normalizedTime = 0.f;  ///< 1 a pass of the state's motion; it keeps rising past 1, also when not looping.
    float length = 0.f;          ///< Seconds of one pass at speed 1.
    float speed = 1.f;           ///< The state's speed times its speed parameter.

    bool IsName(std::string_view name) const;
};

/// Game code attached to a state of a controller. Each animator that plays the controller has its own instances.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    /// When the animator starts playing the controller, and when it is enabled again.
    virtual void OnEnable(Animator&) {}
    /// When the animator is disabled or deactivated, or its controller is replaced.
    virtual void OnDisable(Animator&) {}
    /// In the animator's step in which the state is entered, also at the start of a cross-fade into it.
    virtual void OnStateEnter(Animator&, const StateInfo&) {}
    /// In every step of the animator while the state plays, also while it fades out.
    virtual void OnStateUpdate(Animator&, const StateInfo&) {}
    /// When the state stops playing: at once for a cut, at the end of a cross-fade out of it.
    virtual void OnStateExit(Animator&, const StateInfo&) {}
    /// When the state leaves through the exit of the state machine, before the next state is entered.
    virtual void OnStateMachineExit(Animator&) {}
};

}  // namespace platform
