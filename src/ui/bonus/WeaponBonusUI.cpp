/*
 * Offers the player a random armed role, and stays out of sight when there is no player or the
 * player is a NextBot.
 */
#include "ui/bonus/WeaponBonusUI.h"

#include "characters/Character.h"
#include "characters/Role.h"
#include "characters/look/SkinChanger.h"
#include "platform/scene/Random.h"
#include "ui/bonus/BonusGrants.h"

namespace game {

void WeaponBonusUI::OnStart() {
    const Character* player = BonusGrants::Player();
    if (player && player->GetRole() != Role::NextBot) {
        Show();
    } else {
        Hide();
    }
}

void WeaponBonusUI::Apply() {
    Hide();
    // A list that already has entries is kept; the defaults only fill an empty one, so the draw
    // below has something to pick from.
    if (randomRoles.empty()) randomRoles = {Role::Batsman, Role::Swordsman, Role::Gunner};
    Character* player = BonusGrants::Player();
    if (!player) return;
    // With the three default roles the index runs from 0 to 2.
    const Role role = randomRoles[size_t(platform::Random().Range(0, int(randomRoles.size())))];
    player->SetRole(role);
    if (SkinChanger* look = player->GetSkinChanger()) look->ChangeWeapon(role);
}

}  // namespace game
