#pragma once

#include "characters/Role.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace game {

class WeaponUser;

/// The level's weapon pickups: placed over spawn areas once the difficulty's delay has passed, and respawned.
class WeaponPickerManager : public platform::Component {
public:
    /// Places the level's weapon pickups.
    void Spawn();
    /// Drops a dead character's weapon.
    void SpawnWeaponPicker(Role role, const platform::TemplateOf<WeaponUser>& model, const platform::Vec3& position);
};

}  // namespace game
