#pragma once

#include <vector>

#include "core/PlatformTypes.h"

namespace game {

/// Icons of hats, skins, pets, skills, roles, coins and keys, and shop backgrounds.
class DataTexture {
public:
    std::vector<SpritePtr> ListIconHats;
    std::vector<SpritePtr> ListIconSkins;
    std::vector<SpritePtr> ListIconPets;
    std::vector<SpritePtr> ListIconSkills;
    std::vector<SpritePtr> ListIconRoles;  ///< By `Role` value.
    SpritePtr IconCoin;
    SpritePtr IconCoinLuckyWheel;
    std::vector<SpritePtr> ListSprBgItemShops;
    std::vector<SpritePtr> ListIconSprKey;  ///< Active, then inactive.

    /// Null when `id` is past the list's end.
    SpritePtr GetIconHat(int id) const;
    SpritePtr GetIconSkin(int id) const;
    SpritePtr GetIconPet(int id) const;
    /// -1 reads as 0.
    SpritePtr GetIconSkill(int id) const;
    SpritePtr GetIconKey(bool isActive) const;
};

}  // namespace game
