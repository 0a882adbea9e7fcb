#pragma once

#include "core/flow/FSMAction.h"
#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

namespace game {

class Character;

namespace Ambush {

class Ambusher;

/// The ambusher's states. Each holds its ambusher, whose body it moves.
namespace Action {

/// Degrees per game second that a peeking body turns.
inline constexpr float kLookTurnSpeed = 30.f;
/// Game seconds of the rise to the peek height, of the drop into hiding, and of the jump out (up, then down).
inline constexpr float kPeekRiseTime = 1.f;
inline constexpr float kHideTime = 0.4f;
inline constexpr float kJumpUpTime = 0.35f;
inline constexpr float kJumpDownTime = 0.2f;
/// World units above the ambusher's node that the jump out reaches.
inline constexpr float kJumpHeight = 1.5f;
/// Game seconds after the lid's own turn at which it is asked to close behind the jump.
inline constexpr float kCloseAfterJump = 0.1f;
/// `RandomValue` draws 0..2 for a jump's pose, and -1 clears it.
inline constexpr int kJumpPoses = 3;
inline constexpr int kNoPose = -1;

/// Peeks out of the hole and looks round; once it has peeked long enough and seen someone, it hides to lie in wait.
class CheckAction : public FSMAction {
public:
    CheckAction(FSMState& owner, Ambusher& ambusher) : FSMAction(owner), ambusher(&ambusher) {}
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    Ambusher* ambusher;
    float startTime = 0.f;
    float facingDirection = 0.f;  ///< Degrees of yaw.
    bool isFoundTarget = false;
};

/// Hides and waits: anyone who comes within reach is attacked; after a while it peeks again.
class AmbushAction : public FSMAction {
public:
    AmbushAction(FSMState& owner, Ambusher& ambusher) : FSMAction(owner), ambusher(&ambusher) {}
    void OnEnter() override;
    void OnUpdate() override;

    Ambusher* ambusher;
    float startTime = 0.f;
    platform::Ref<Character> target;
    bool isLanded = false;
};

/// Jumps out, strikes once and goes back into hiding.
class AttackAction : public FSMAction {
public:
    AttackAction(FSMState& owner, Ambusher& ambusher) : FSMAction(owner), ambusher(&ambusher) {}
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    Ambusher* ambusher;
    float startTime = 0.f;
    bool hasNotAttacked = true;
};

/// The first living character of the level other than `self` within `radius` world units of `centre`, or null.
Character* FirstNear(const Character& self, const platform::Vec3& centre, float radius);

}  // namespace Action
}  // namespace Ambush
}  // namespace game
