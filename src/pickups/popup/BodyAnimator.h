#pragma once

#include "characters/CharacterAction.h"

namespace game {

class Character;

/// Sets the body animator's parameters of a character that has one; a body without an animator is left as it is.
namespace body_animator {
void Trigger(Character& character, CharacterAction action);
void Bool(Character& character, CharacterAction action, bool value);
void Int(Character& character, CharacterAction action, int value);
/// Plays the animator state of that name from its start.
void Play(Character& character, std::string_view state);
}  // namespace body_animator

}  // namespace game
