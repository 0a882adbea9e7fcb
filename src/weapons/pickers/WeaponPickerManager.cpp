/*
 * Keeps the level's pickups up to a quota by role. Spawn works out the quota and places the first
 * batch; each pickup taken starts Respawn, which frees its slot, waits and asks for another. Areas
 * come from GetSpawner, which draws from the front part of weaponPickerSpawners and swaps full
 * ones behind maxWeaponSpawner. Until Spawn has set the quota, weaponCount is zero and CanSpawn
 * refuses every request.
 */
#include "weapons/pickers/WeaponPickerManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/shared/SimplePool.h"
#include "core/shared/Yielders.h"
#include "core/util/ListUlti.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "weapons/pickers/WeaponPicker.h"
#include "weapons/pickers/WeaponPickerSpawner.h"

namespace game {

// Starts with every listed area counted as usable; a full one drops out when GetSpawner draws it.
// The count must not exceed the list's size, since drawn indices are used unchecked.
void WeaponPickerManager::Awake() {
    maxWeaponSpawner = int(weaponPickerSpawners.size());
}

void WeaponPickerManager::GetAllSpawners() {
    weaponPickerSpawners.clear();
    for (WeaponPickerSpawner* area : Node().GetAllInChildren<WeaponPickerSpawner>(true)) {
        weaponPickerSpawners.emplace_back(area);
    }
    maxWeaponSpawner = int(weaponPickerSpawners.size());
}

// Amounts of 2 and 3 for two roles give a quota of 5 and a least amount of 2: four pickups are
// placed in the even rounds and one extra is drawn.
void WeaponPickerManager::Spawn() {
    if (weaponPickerSpawners.empty() || roles.empty()) return;
    weaponCount = 0;
    minWeaponPerRole = roles.front().Amount();
    for (const CharacterProperty& entry : roles) {
        weaponCount += entry.Amount();
        minWeaponPerRole = std::min(minWeaponPerRole, entry.Amount());
        if (!Find(entry.GetRole())) roleWeaponPickers.emplace_back(entry.GetRole(), RolePickers::second_type{});
    }
    // Only the total quota limits a role.
    maxWeaponPerRole = weaponCount;

    std::vector<Role> keys;
    for (const RolePickers& entry : roleWeaponPickers) keys.push_back(entry.first);
    for (const Role role : keys) {
        for (int i = 0; i < minWeaponPerRole; ++i) {
            try {
                // Caught for each pickup, so a failure costs that one placement and the loop goes
                // on with the rest.
                SpawnWeaponPicker(role);
            } catch (const std::exception& failure) {
                platform::Log::Warning(failure.what());
            }
        }
    }

    // Each entry of `roles` gives at most one extra, drawn without replacement.
    const int extras = weaponCount - minWeaponPerRole * int(keys.size());
    std::vector<Role> bag;
    for (const CharacterProperty& entry : roles) bag.push_back(entry.GetRole());
    for (int i = 0; i < extras && !bag.empty(); ++i) {
        const Role role = ListUlti::TakeRandom(bag);
        try {
            SpawnWeaponPicker(role);
        } catch (const std::exception& failure) {
            platform::Log::Error(failure.what());
        }
    }
}

// The pointer goes into roleWeaponPickers and is void once an entry is added there, so use it at
// once and don't keep it.
WeaponPickerManager::RolePickers* WeaponPickerManager::Find(Role role) {
    const auto found = std::find_if(roleWeaponPickers.begin(), roleWeaponPickers.end(),
                                    [role](const RolePickers& entry) { return entry.first == role; });
    return found == roleWeaponPickers.end() ? nullptr : &*found;
}

const std::vector<platform::Ref<WeaponPicker>>& WeaponPickerManager::WeaponPickersOf(Role role) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<platform::Ref<WeaponPicker>> kNone;
    const RolePickers* found = const_cast<WeaponPickerManager*>(this)->Find(role);
    return found ? found->second : kNone;
}

// The total is checked first. A role without an entry, one that Spawn never saw in `roles`, is
// refused even when the total has room.
bool WeaponPickerManager::CanSpawn(Role role) const {
    if (int(weaponPickers.size()) >= weaponCount) return false;
    const RolePickers* entry = const_cast<WeaponPickerManager*>(this)->Find(role);
    return entry && int(entry->second.size()) < maxWeaponPerRole;
}

void WeaponPickerManager::SpawnWeaponPicker(Role role) {
    if (!CanSpawn(role)) return;
    // The area counts this pickup against its own maxAmount as well. A null result means no free
    // point or no template; it is not tried again at another area.
    WeaponPicker* made = GetSpawner().Spawn();
    if (!made) return;
    made->SetRole(role);
    SetUpNewlySpawned(*made, role);
}

void WeaponPickerManager::SpawnWeaponPicker(Role role, WeaponUser* model,
                                            const std::optional<platform::Vec3>& position) {
    if (!CanSpawn(role)) return;
    if (!model && !position) return SpawnWeaponPicker(role);
    // Made before its final point is known, because the search below needs the radius of the
    // pickup itself. Until then it lies at the node's position.
    WeaponPicker* made = MakeWeaponPicker(position.value_or(Node().Position()), platform::Quat(1.f, 0.f, 0.f, 0.f));
    if (!made) return;
    if (model) {
        made->SetWeaponUser(model, role);
    } else {
        made->SetRole(role);
    }
    platform::Vec3 point;
    if (position) {
        point = *position;
    } else {
        try {
            point = GetUnoccupiedRandomPosition(made->radius);
        } catch (...) {
            // No area can take it: no pickup is left at a stray point.
            made->Clean();
            throw;
        }
        if (IsNoPoint(point)) {
            made->Clean();
            return;
        }
    }
    made->Node().SetPosition(point);
    // Comes last, so a pickup cleaned away on the paths above never enters the lists or uses up
    // quota.
    SetUpNewlySpawned(*made, role);
}

platform::Vec3 WeaponPickerManager::GetUnoccupiedRandomPosition(float clearance) {
    return GetSpawner().GetUnoccupiedRandomPosition(clearance);
}

platform::Vec3 WeaponPickerManager::GetRandomPosition() {
    return GetSpawner().GetRandomPosition();
}

// A pickup whose replacement is cut off here has already left the lists, so its slot stays open to
// a later SpawnWeaponPicker.
void WeaponPickerManager::StopSpawning() {
    StopAllRoutines();
}

// The loop ends because each failed draw shrinks the usable part by one, and TryReAddSpawner
// brings back only areas that have room at that moment.
WeaponPickerSpawner& WeaponPickerManager::GetSpawner() {
    while (true) {
        if (maxWeaponSpawner <= 0 && !TryReAddSpawner()) {
            throw std::out_of_range("Cannot find any spawners that can spawn!");
        }
        const int drawn = platform::Random().Range(0, maxWeaponSpawner);
        WeaponPickerSpawner* area = weaponPickerSpawners[size_t(drawn)].Get();
        if (area && area->SpawnedAmount() < area->maxAmount) return *area;
        // A full (or vanished) area leaves the usable part until it has room again.
        --maxWeaponSpawner;
        // With four usable areas and index 1 drawn full, the count drops to 3 and entries 1 and 3
        // trade places, which leaves the usable ones at 0 to 2.
        MoveSpawnerIndex(drawn, maxWeaponSpawner);
    }
}

bool WeaponPickerManager::TryReAddSpawner() {
    bool any = false;
    for (size_t i = size_t(std::max(maxWeaponSpawner, 0)); i < weaponPickerSpawners.size(); ++i) {
        const WeaponPickerSpawner* area = weaponPickerSpawners[i].Get();
        if (!area || area->SpawnedAmount() >= area->maxAmount) continue;
        // Swapping with the first entry behind the usable part keeps that part unbroken. From a
        // count of 0 with only areas 1 and 2 free, they move to 0 and 1, and the full one ends at
        // 2.
        MoveSpawnerIndex(int(i), maxWeaponSpawner);
        ++maxWeaponSpawner;
        any = true;
    }
    return any;
}

void WeaponPickerManager::MoveSpawnerIndex(int from, int to) {
    const int count = int(weaponPickerSpawners.size());
    if (from < 0 || to < 0 || from >= count || to >= count) return;
    std::swap(weaponPickerSpawners[size_t(from)], weaponPickerSpawners[size_t(to)]);
}

void WeaponPickerManager::SetUpNewlySpawned(WeaponPicker& picker, Role role) {
    // The role is captured by value, so the replacement and the list to clear follow the role the
    // pickup was counted under.
    picker.OnPickedUp.Add(this, [this, role](WeaponPicker& taken) { StartRoutine(Respawn(&taken, role)); });
    weaponPickers.emplace_back(&picker);
    if (RolePickers* entry = Find(role)) entry->second.emplace_back(&picker);
}

// The parameters are taken by value because the routine outlives its caller across the wait; the
// coroutine keeps its own copies.
platform::Routine WeaponPickerManager::Respawn(platform::Ref<WeaponPicker> taken, Role role) {
    const auto isTaken = [&taken](const platform::Ref<WeaponPicker>& entry) { return entry == taken; };
    // Both lists let go of the pickup before the wait. Otherwise it would still fill its slot, and
    // CanSpawn could refuse its own replacement.
    std::erase_if(weaponPickers, isTaken);
    if (RolePickers* entry = Find(role)) std::erase_if(entry->second, isTaken);
    co_await Yielders::Get(timeRespawn);
    try {
        SpawnWeaponPicker(role);
    } catch (const std::out_of_range&) {
        // Every area is full: this pickup is not replaced.
    }
}

}  // namespace game
