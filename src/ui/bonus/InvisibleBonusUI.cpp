/*
 * Grants invisibility to the level's player, if there is one, and slides out.
 */
#include "ui/bonus/InvisibleBonusUI.h"

#include "ui/bonus/BonusGrants.h"

namespace game {

void InvisibleBonusUI::Apply() {
    if (Character* player = BonusGrants::Player()) BonusGrants::GrantInvisibility(*player);
    Hide();
}

}  // namespace game
