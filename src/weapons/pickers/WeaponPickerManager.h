#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "characters/CharacterProperty.h"
#include "characters/Role.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

class WeaponPicker;
class WeaponPickerSpawner;
class WeaponUser;

/// The level's weapon pickups: placed over spawn areas once the difficulty's delay has passed, each taken one
/// replaced after `timeRespawn` at a random area, within a quota by role.
class WeaponPickerManager : public platform::Component {
public:
    /// Game seconds before a taken pickup is replaced.
    float timeRespawn = 0.f;
    /// Which roles the level's pickups carry, and how many.
    std::vector<CharacterProperty> roles;
    /// The spawn areas; entries before `MaxWeaponSpawner` are those not found full.
    std::vector<platform::Ref<WeaponPickerSpawner>> weaponPickerSpawners;

    /// The level's first distribution: the least amount of every role, then extras drawn from `roles`.
    void Spawn();
    /// One pickup of `role` at a random usable area, if the quota allows.
    void SpawnWeaponPicker(Role role);
    /// Leaves `model` (or, without one, a model of the role) as a pickup at `position` (or a free random point).
    void SpawnWeaponPicker(Role role, WeaponUser* model, const std::optional<platform::Vec3>& position);
    /// A free point of a random usable area, or the no-point marker. Throws `std::out_of_range` when every area is
    /// full.
    platform::Vec3 GetUnoccupiedRandomPosition(float clearance);
    /// A point of a random usable area.
    platform::Vec3 GetRandomPosition();
    /// Ends the pending replacements.
    void StopSpawning();
    /// Lists every spawn area on the manager's node and below it.
    void GetAllSpawners();

    const std::vector<platform::Ref<WeaponPickerSpawner>>& WeaponPickerSpawners() const { return weaponPickerSpawners; }
    /// Every pickup counted against the quota; a pickup that removed itself without being taken stays counted.
    const std::vector<platform::Ref<WeaponPicker>>& WeaponPickers() const { return weaponPickers; }
    /// The pickups of one role; empty for a role that the level does not offer.
    const std::vector<platform::Ref<WeaponPicker>>& WeaponPickersOf(Role role) const;
    /// The quota: all pickups of the level at once.
    int WeaponCount() const { return weaponCount; }
    /// The least amount of a role, placed of every role first.
    int MinWeaponPerRole() const { return minWeaponPerRole; }
    int MaxWeaponPerRole() const { return maxWeaponPerRole; }
    int MaxWeaponSpawner() const { return maxWeaponSpawner; }

private:
    using RolePickers = std::pair<Role, std::vector<platform::Ref<WeaponPicker>>>;

    void Awake() override;
    bool CanSpawn(Role role) const;
    RolePickers* Find(Role role);
    /// A usable area that is not full; throws `std::out_of_range` when there is none.
    WeaponPickerSpawner& GetSpawner();
    /// Moves areas that are no longer full back into the usable part; true when any came back.
    bool TryReAddSpawner();
    void MoveSpawnerIndex(int from, int to);
    /// Counts the pickup against the quota of `role`, and replaces it once taken.
    void SetUpNewlySpawned(WeaponPicker& picker, Role role);
    platform::Routine Respawn(platform::Ref<WeaponPicker> taken, Role role);

    std::vector<platform::Ref<WeaponPicker>> weaponPickers;
    int maxWeaponSpawner = 0;
    /// Keyed in the order in which roles first appear in `roles`.
    std::vector<RolePickers> roleWeaponPickers;
    int weaponCount = 0;
    int minWeaponPerRole = 0;
    int maxWeaponPerRole = 0;
};

}  // namespace game
