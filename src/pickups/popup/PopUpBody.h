#pragma once

#include "characters/Role.h"
#include "platform/scene/Routine.h"

namespace platform {
class GameObject;
}

namespace game {

class Character;
class FSMAction;

/// What the two pop-up characters do alike with the spare body that they borrow from the character factory.
namespace pop_up_body {
/// A spare plain body, active and renewed with its resources cleared; null without a game root.
Character* Take();
/// Waits, a frame at a time, while a level is loading.
platform::Routine LevelLoaded();
/// One of all the roles, drawn uniformly.
Role RandomRole();
/// Puts a model drawn from the role's weapon models in the body's hand; none when the role lists none.
void ArmForRole(Character& body, Role role);
/// Under `spot`, at its position.
void HideUnder(Character& body, platform::GameObject* spot);
/// Switches the body's controller, its one collider. Below the floor it stays off: the physics would push an
/// enabled one back out of the ground that it overlaps.
void SetSolid(Character& body, bool solid);
/// Takes `action` out of the play state, frees the body and gives it back to the factory.
void Release(FSMAction* action, Character* body);
}  // namespace pop_up_body

}  // namespace game
