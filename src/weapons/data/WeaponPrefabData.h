#pragma once

#include <map>
#include <memory>

#include "platform/scene/Template.h"
#include "weapons/WeaponType.h"
#include "weapons/data/ConeFOVWeaponData.h"

namespace game {

class WeaponUser;

/// Weapon models and cone shapes by model kind, as one data asset; the game takes both from the role data instead.
class WeaponPrefabData {
public:
    std::map<WeaponType, platform::TemplateOf<WeaponUser>> WeaponUsers;
    std::map<WeaponType, std::shared_ptr<ConeFOVWeaponData>> coneFOVWeaponIndexes;
};

}  // namespace game
