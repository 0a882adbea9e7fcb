/*
 * Grants the stealth box to the level's player, if present, and slides out.
 */
#include "ui/bonus/StealthUI.h"

#include "ui/bonus/BonusGrants.h"

namespace game {

void StealthUI::Apply() {
    if (Character* player = BonusGrants::Player()) BonusGrants::GrantStealth(*player);
    Hide();
}

}  // namespace game
