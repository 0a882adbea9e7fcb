/*
 * Forwards parameter changes and state plays to a character's animator. Each call looks the
 * animator up afresh and does nothing when there is none, so callers need no check of their own.
 */
#include "pickups/popup/BodyAnimator.h"

#include "characters/Character.h"
#include "platform/animation/Animator.h"

namespace game::body_animator {

namespace {
// Parameters are addressed by hashed key, not by name; Play, by contrast, passes its state name
// through as it is.
int32_t Key(CharacterAction action) {
    return CharacterAnimatorHashedKey::ToAnimatorHashedKey(action);
}
}  // namespace

void Trigger(Character& character, CharacterAction action) {
    if (platform::Animator* animator = character.CharacterAnimator()) animator->SetTrigger(Key(action));
}

void Bool(Character& character, CharacterAction action, bool value) {
    if (platform::Animator* animator = character.CharacterAnimator()) animator->SetBool(Key(action), value);
}

void Int(Character& character, CharacterAction action, int value) {
    if (platform::Animator* animator = character.CharacterAnimator()) animator->SetInteger(Key(action), value);
}

void Play(Character& character, std::string_view state) {
    if (platform::Animator* animator = character.CharacterAnimator()) animator->Play(state);
}

}  // namespace game::body_animator
