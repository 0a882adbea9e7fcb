/*
 * Each entry into the state schedules one delayed call, which draws a random integer for the
 * animator and then pulls the trigger. `shouldStop` is read when the call fires, not when it is
 * scheduled, so leaving the machine in between cancels the draw.
 */
#include "pickups/props/AutoRandomValue.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Random.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tweens.h"

namespace game {

void AutoRandomValue::OnEnable(platform::Animator&) {
    shouldStop = false;
}

void AutoRandomValue::OnDisable(platform::Animator&) {
    shouldStop = true;
}

void AutoRandomValue::OnStateMachineExit(platform::Animator&) {
    shouldStop = true;
}

void AutoRandomValue::OnStateEnter(platform::Animator& animator, const platform::StateInfo& state) {
    shouldStop = false;
    // Real time: a slowed finish must not hold the variants back. The call ends with the animator.
    platform::Ref<platform::Animator> target = animator;
    // A copied behaviour brings along a `self` that still points at the original; the second test
    // notices this and makes a new handle.
    if (!self || *self != this) self = std::make_shared<AutoRandomValue*>(this);
    std::weak_ptr<AutoRandomValue*> behaviour = self;
    // A state 2 seconds long with a share of 0.5 draws 1 second after entry.
    platform::tween::DelayedCall(animator, state.length * percentCompleteBeforeCallTrigger, [behaviour, target] {
        const std::shared_ptr<AutoRandomValue*> live = behaviour.lock();
        if (live && target) (*live)->Draw(*target);
    }).SetRealTime();
}

void AutoRandomValue::Draw(platform::Animator& animator) {
    if (shouldStop || animator.GetInteger(valueParameter) == stopValue) return;
    // The range leaves out its upper end, hence the + 1: limits 0 and 3 give 0, 1, 2 or 3.
    animator.SetInteger(valueParameter, platform::Random().Range(minValue, maxValue + 1));
    if (!transitionParameter.empty()) animator.SetTrigger(transitionParameter);
}

}  // namespace game
