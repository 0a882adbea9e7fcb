#pragma once

#include "core/flow/FSMAction.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"

namespace platform {
class GameObject;
}

namespace game {
namespace Tease {

class Teaser;

/// The teaser's states. Each holds its teaser, whose body it moves.
namespace State {

/// Game seconds of the pop up (up, then down to the ground), and of the drop back (a hop, then down into the hole).
inline constexpr float kJumpUpTime = 0.35f;
inline constexpr float kJumpDownTime = 0.2f;
inline constexpr float kHopTime = 0.3f;
inline constexpr float kSinkTime = 0.4f;
/// World units above the teaser's node that the pop up reaches, and that the hop before hiding rises.
inline constexpr float kJumpHeight = 1.5f;
inline constexpr float kHopHeight = 1.2f;
/// Game seconds up before the teaser may hide, and from hiding to sleeping.
inline constexpr float kLeastTimeUp = 1.f;
inline constexpr float kHideToSleep = 0.8f;
/// Game seconds after which the lid opens for the drop back, and the extra before it is asked to close.
inline constexpr float kHideLidDelay = 0.2f;
inline constexpr float kHideLidClose = 0.3f;
inline constexpr float kPopLidClose = 0.1f;
/// `TauntOption` draws 0..1.
inline constexpr int kTauntOptions = 2;

/// In the hole; rolls every `timeSleep` whether to come up.
class SleepAction : public FSMAction {
public:
    SleepAction(FSMState& owner, Teaser& teaser) : FSMAction(owner), teaser(&teaser) {}
    void OnEnter() override;
    void OnUpdate() override;

    Teaser* teaser;
    float enterSleepTime = 0.f;
};

/// Pops up, taunts for `timeStayOnGround`, and drops back into the hole.
class TauntAction : public FSMAction {
public:
    TauntAction(FSMState& owner, Teaser& teaser);
    void OnEnter() override;
    void OnUpdate() override;

    Teaser* teaser;
    float startTime = 0.f;
    platform::Sequence sequence;  ///< The running jump, if any.
    int x = 0;                    ///< Hide requests since entering.
    bool isStartedTaunting = false;
    platform::Ref<platform::GameObject> player;  ///< The level player's object when the state was made.

private:
    void GoToHide();
};

}  // namespace State
}  // namespace Tease
}  // namespace game
