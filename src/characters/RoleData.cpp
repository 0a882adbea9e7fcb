#include "characters/RoleData.h"

#include "core/util/ListUlti.h"

namespace game {

int RoleData::GetIdWeaponRandom() {
    const size_t count = weaponUsers.size();
    if (listIdWeaponRandom.size() > count) listIdWeaponRandom.clear();
    if (listIdWeaponRandom.empty()) {
        for (size_t index = 0; index < count; ++index) listIdWeaponRandom.push_back(int(index));
    }
    // With no models the draw has nothing to give; the caller reads index 0 of an empty list as none.
    if (listIdWeaponRandom.empty()) return 0;
    return ListUlti::TakeRandom(listIdWeaponRandom);
}

}  // namespace game
