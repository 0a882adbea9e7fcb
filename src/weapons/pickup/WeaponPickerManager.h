#pragma once

#include <utility>
#include <vector>

#include "characters/CharacterProperty.h"
#include "characters/Role.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace game {

class WeaponUser;

/// The level's weapon pickups: placed over spawn areas once the difficulty's delay has passed, and respawned.
class WeaponPickerManager : public platform::Component {
public:
    /// Game seconds before a taken pickup is replaced.
    float timeRespawn = 0.f;
    /// Which roles the level's pickups carry, and how many.
    std::vector<CharacterProperty> roles;

    /// Sets up the level's quota of weapon pickups, by role.
    void Spawn();
    /// Drops a dead character's weapon.
    void SpawnWeaponPicker(Role role, const platform::TemplateOf<WeaponUser>& model, const platform::Vec3& position);

    /// The quota: all pickups of the level at once.
    int WeaponCount() const { return weaponCount; }
    /// The least amount of a role, placed of every role first.
    int MinWeaponPerRole() const { return minWeaponPerRole; }

private:
    int weaponCount = 0;
    int minWeaponPerRole = 0;
    int maxWeaponPerRole = 0;
    /// The roles in the order they first appear in `roles`, each with its pickups placed.
    std::vector<std::pair<Role, int>> roleWeaponPickers;
};

}  // namespace game
