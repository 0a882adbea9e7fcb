/*
 * Works out the pickup quota from `roles`: amounts of 3 and 2 give a total of 5 and a least amount
 * of 2.
 */
#include "weapons/pickup/WeaponPickerManager.h"

#include <algorithm>

namespace game {

void WeaponPickerManager::Spawn() {
    if (roles.empty()) return;
    weaponCount = 0;
    minWeaponPerRole = roles.front().Amount();
    for (const CharacterProperty& entry : roles) {
        weaponCount += entry.Amount();
        minWeaponPerRole = std::min(minWeaponPerRole, entry.Amount());
        const auto known = std::find_if(roleWeaponPickers.begin(), roleWeaponPickers.end(),
                                        [&](const auto& held) { return held.first == entry.GetRole(); });
        // A role listed twice keeps one entry, and a repeated call leaves the number already held
        // there as it is.
        if (known == roleWeaponPickers.end()) roleWeaponPickers.emplace_back(entry.GetRole(), 0);
    }
    // Only the total quota limits a role.
    maxWeaponPerRole = weaponCount;
}

}  // namespace game
