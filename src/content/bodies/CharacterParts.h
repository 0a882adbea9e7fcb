#pragma once

#include <string_view>

#include "content/kit/Asset.h"

namespace platform {
class ParticleSystem;
}

namespace content {

/// Puts the game's character components on a built body (body template `bodyIndex` of `BodyTemplates`) and wires them
/// to its layout and its ragdoll: health, weapons, the character with its own audio source, its look, its first-person
/// view at `eyeHeight` units and the forwarding of the attack clip's hit frame.
void AddCharacterParts(GameObject& root, int bodyIndex, float eyeHeight);

/// Puts the game's weapon model component on a built weapon model of the file `path` ("bodies/weapons/bat.json"):
/// its kind by the file, its renderers, and its effect point at the "Muzzle" when the model has one.
void AddWeaponParts(GameObject& root, std::string_view path);

/// Puts the game's splash component on a built blood splash, wired to its particles and the sprites of its decal.
void AddBloodParts(GameObject& root, platform::ParticleSystem& splash, GameObject& decal);

}  // namespace content
