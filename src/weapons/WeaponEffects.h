#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Rigidbody;
}  // namespace platform

namespace game {

class BowWeaponUser;
class Character;
class Weapon;

/// The looks and pushes that every weapon's hits share.
namespace weapon_effects {

/// The identity rotation: effects placed with no turn.
inline const platform::Quat kNoRotation{1.f, 0.f, 0.f, 0.f};

/// Breaks a prop outright: a break effect and the breaking sound at its place, the object destroyed, and the level's
/// key broken out of it if the level grants one; answers whether it did. The prop's own breaking does not run.
bool BreakProp(platform::GameObject& prop);
/// A pooled blood splash at `position` facing `rotation`, parented to `parent` (world pose kept) when given; `size`
/// above 0 sets its size.
void SplashBlood(const platform::Vec3& position, const platform::Quat& rotation, platform::GameObject* parent,
                 float size = 0.f);
/// Takes the mesh off the holder's view-cone node, so that no weapon's look outlives it.
void ClearConeMesh(const Character& holder);
/// The victim's first ragdoll bone, or null.
platform::Rigidbody* FirstBone(const Character& victim);
/// Puts the model that `holder` holds back into its hand pose, when it has a positioner.
void ResetHeldModel(const Character& holder);
/// Plays the role's hit clip on the victim's own source.
void PlayHitSound(Character& victim);
/// The kill at a shot's arrival: `killer`, when still there, kills `victim`, whose ragdoll goes limp, and `bone`,
/// when given, takes `push` as an impulse.
void FellByShot(Character* killer, Character& victim, platform::Rigidbody* bone, const platform::Vec3& push);
/// Shrinks a spent projectile to nothing over `seconds` and then sends it back to its pool.
void ShrinkIntoPool(platform::GameObject& copy, float seconds);
/// The shooting model with a projectile that `holder` holds; anything else is a logic error.
BowWeaponUser& ShootingModel(const Character& holder);
/// A ray weapon's shots at the props that its scan found: a copy of `model`'s projectile flies from its muzzle to each
/// prop's hit point at 200 world units per second; on arrival the muzzle flashes (while the model is still held), the
/// prop breaks (as `BreakProp`) unless it is gone, and the copy goes back to its pool. A weapon replaced meanwhile
/// does not stop the shot.
void ShootProps(BowWeaponUser& model,
                const std::vector<std::pair<platform::Ref<platform::GameObject>, platform::Vec3>>& props);

}  // namespace weapon_effects

}  // namespace game
