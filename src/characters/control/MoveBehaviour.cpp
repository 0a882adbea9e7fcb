/*
 * Holds what the movers share: reporting whether the body moves, driving the run animation and
 * leaving smoke. A derived mover stores `previousPosition`, moves the body and then calls
 * `SetMovingState`, which uses that position for the smoke.
 */
#include "characters/control/MoveBehaviour.h"

#include "characters/Character.h"
#include "characters/CharacterAction.h"
#include "core/shared/SimplePool.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace game {

namespace {
constexpr float kSmokeInterval = 2.f;  ///< Game seconds between two puffs of a walking character.
}

MoveBehaviour::MoveBehaviour(Character& character)
    : CharacterBehaviour(character), characterController(character.GetCharacterController()) {}

// Each kind of mover gives its own step.
void MoveBehaviour::Move() {}

// Raises its event on every call, not just on a change of state, so listeners must bear repeats.
void MoveBehaviour::SetMovingState(bool isMoving) {
    platform::Animator* animator = character->AliveAnimator();
    const int32_t run = CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Run);
    if (isMoving) {
        OnMoving.Raise(*character);
        SpawnSmoke(previousPosition);
        // A body reported as moving at zero speed does not play the run.
        if (animator) animator->SetBool(run, character->Speed() > 0.f);
        return;
    }
    OnStandingStill.Raise(*character);
    // The next move smokes at once.
    lastProducedSmokeTime = std::numeric_limits<float>::lowest();
    if (animator) animator->SetBool(run, false);
}

void MoveBehaviour::SpawnSmoke(const platform::Vec3& position) {
    const float now = platform::Time::Now();
    // After a puff at 10 s the next one needs a time past 12 s. The lowest float as the last time
    // makes the difference huge, so it passes at once.
    if (character->Speed() == 0.f || now - lastProducedSmokeTime <= kSmokeInterval) return;
    if (const platform::Template& smoke = character->SmokeMovementFX()) {
        SimplePool::Spawn(smoke, position, platform::Quat(1.f, 0.f, 0.f, 0.f), true);
    }
    lastProducedSmokeTime = now;
}

platform::Vec3 MoveBehaviour::GetMoveDistance(const platform::Vec3& nextMovePosition) const {
    return nextMovePosition - character->Node().Position();
}

}  // namespace game
