#include "characters/RoleData.h"

#include "platform/scene/Random.h"

namespace game {

int RoleData::GetIdWeaponRandom() {
    const size_t count = weaponUsers.size();
    if (listIdWeaponRandom.size() > count) listIdWeaponRandom.clear();
    if (listIdWeaponRandom.empty()) {
        for (size_t index = 0; index < count; ++index) listIdWeaponRandom.push_back(int(index));
    }
    // With no models the draw has nothing to give; the caller reads index 0 of an empty list as none.
    if (listIdWeaponRandom.empty()) return 0;
    const size_t drawn = platform::Random().Index(listIdWeaponRandom.size());
    const int id = listIdWeaponRandom[drawn];
    listIdWeaponRandom.erase(listIdWeaponRandom.begin() + std::ptrdiff_t(drawn));
    return id;
}

}  // namespace game
