/*
 * Tests with one ray, from this character's eyes to the player's, whether something blocks the
 * view. The static test is shared with the transition out of hiding, and the transition here adds
 * only a log line on each check.
 */
#include "characters/movers/NotSeenTransition.h"

#include <fmt/format.h>

#include "characters/Character.h"
#include "characters/behaviour/CharacterBehaviour.h"
#include "core/Layers.h"
#include "core/camera/PerspectiveCamera.h"
#include "core/level/LevelManager.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"

namespace game {

namespace {

platform::Vec3 EyeOf(const Character& character) {
    const PerspectiveCamera* eye = character.GetPerspectiveCamera();
    // A character without a perspective camera is measured from its node's position instead.
    return eye ? eye->Node().Position() : character.Node().Position();
}

}  // namespace

bool NotSeenTransition::IsHiddenFromPlayer(const Character& self) {
    const LevelManager* level = LevelManager::Instance();
    const Character* player = level ? level->Player() : nullptr;
    if (!player) return false;
    const platform::Vec3 from = EyeOf(self);
    const platform::Vec3 toPlayer = EyeOf(*player) - from;
    // The ray ends at the player's eyes, so a wall behind the player does not count. Only the
    // default and door layers can block it.
    return platform::Physics::Raycast(from, toPlayer, platform::Length(toPlayer),
                                      platform::MaskOf(layers::kDefault, layers::kDoor))
        .has_value();
}

bool NotSeenTransition::IsConditionFullfilled() {
    const bool hidden = IsHiddenFromPlayer(Start().GetCharacter());
    platform::Log::Info(fmt::format("Not seen: {}", hidden));
    return hidden;
}

}  // namespace game
