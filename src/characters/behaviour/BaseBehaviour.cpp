/*
 * Gives moving behaviours their shared reporting: events, the run animation and timed movement
 * puffs. `Move` must record the old position before `SetMovingState` reports the move, since the
 * puff appears at that recorded point.
 */
#include "characters/behaviour/BaseBehaviour.h"

#include "characters/Character.h"
#include "characters/CharacterAction.h"
#include "core/shared/SimplePool.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace game {

namespace {

/// Game seconds between two movement puffs of one body.
constexpr float kSmokeInterval = 2.f;

}  // namespace

BaseBehaviour::BaseBehaviour(Character& character)
    : CharacterBehaviour(character), characterController(character.GetCharacterController()) {}

void BaseBehaviour::Move() {
    previousPosition = character->Node().Position();
}

void BaseBehaviour::SetMovingState(bool isMoving) {
    platform::Animator* animator = character->AliveAnimator();
    const int32_t run = CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Run);
    if (isMoving) {
        OnMoving.Raise(*character);
        SpawnSmoke(previousPosition);
        // A body with zero speed can be reported as moving, but it does not play the run
        // animation.
        if (animator) animator->SetBool(run, character->Speed() > 0.f);
    } else {
        OnStandingStill.Raise(*character);
        // The next move puffs at once.
        lastProducedSmokeTime = std::numeric_limits<float>::lowest();
        if (animator) animator->SetBool(run, false);
    }
}

void BaseBehaviour::SpawnSmoke(const platform::Vec3& position) {
    if (character->Speed() == 0.f) return;
    const float now = platform::Time::Now();
    // After a puff at 10 seconds the next comes only later than 12. The lowest float as the last
    // time makes the difference huge, so a first puff passes.
    if (now - lastProducedSmokeTime <= kSmokeInterval) return;
    if (character->SmokeMovementFX())
        SimplePool::Spawn(character->SmokeMovementFX(), position, platform::Quat{1.f, 0.f, 0.f, 0.f}, true);
    // Stamped even when the character has no puff effect.
    lastProducedSmokeTime = now;
}

platform::Vec3 BaseBehaviour::GetMoveDistance(const platform::Vec3& nextMovePosition) const {
    return nextMovePosition - character->Node().Position();
}

}  // namespace game
