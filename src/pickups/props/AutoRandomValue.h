#pragma once

#include <memory>
#include <string>

#include "platform/animation/StateBehaviour.h"

namespace game {

/// On an animator state: part way through each play of the state, draws a new variant into an integer parameter and
/// pulls a trigger, so that idles and taunts vary. A parameter at its stop value, or a machine that was left, stops it.
class AutoRandomValue : public platform::StateBehaviour {
public:
    std::string valueParameter;  ///< An integer parameter.
    int minValue = 0;            ///< Included.
    int maxValue = 0;            ///< Included.
    int stopValue = -1;
    std::string transitionParameter;               ///< A trigger; none when empty.
    float percentCompleteBeforeCallTrigger = 1.f;  ///< Share of the state's length before the draw.
    bool shouldStop = false;

    void OnEnable(platform::Animator& animator) override;
    void OnDisable(platform::Animator& animator) override;
    void OnStateEnter(platform::Animator& animator, const platform::StateInfo& state) override;
    void OnStateMachineExit(platform::Animator& animator) override;

private:
    void Draw(platform::Animator& animator);

    /// Expires with this behaviour, which goes when the animator's controller is replaced. Made on first use, so
    /// that a copy of a configured behaviour has its own.
    std::shared_ptr<AutoRandomValue*> self;
};

}  // namespace game
