/*
 * Copies the player's health and magazine to the widgets by polling them each frame. `Init` picks
 * up the player and its health, and until it has run with a player present the updates do nothing.
 * Weapon changes run `Init` again, while role changes only switch the magazine section.
 */
#include "characters/control/PlayerHUD.h"

#include <fmt/format.h>

#include "characters/Character.h"
#include "characters/Health.h"
#include "core/level/EnumUti.h"
#include "core/level/LevelManager.h"
#include "core/shared/EventBroker.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/RaycastWeapon.h"

namespace game {

void PlayerHUD::Start() {
    if (EventBroker* broker = EventBroker::Instance()) broker->OnPlayerChangeWeapon.Add(this, &PlayerHUD::Init);
    Character::OnRoleChanged().Add(this, &PlayerHUD::OnRoleChanged);
}

void PlayerHUD::Init() {
    const LevelManager* level = LevelManager::Instance();
    if (!level || !level->Player()) return;
    // Kept for the updates and for telling the player's role changes from those of other
    // characters.
    player = level->Player();
    playerHealth = player->GetHealth();
    ShowHealth();
    const bool isGunner = EnumUti::IsGunner(player->GetRole());
    if (gunMagazineSection) gunMagazineSection->SetActive(isGunner);
    if (isGunner) ShowMagazine();
}

void PlayerHUD::OnRoleChanged(Character& character, Role role) {
    // Before `Init` there is no player to compare with, so the change is ignored; `Init` reads the
    // role itself.
    if (!player || &character != player.Get()) return;
    if (gunMagazineSection) gunMagazineSection->SetActive(EnumUti::IsGunner(role));
}

void PlayerHUD::Update() {
    if (!player) return;
    ShowHealth();
    if (EnumUti::IsGunner(player->GetRole())) ShowMagazine();
}

void PlayerHUD::ShowHealth() {
    if (!playerHealth) return;
    const float current = playerHealth->CurrentHealth();
    if (healthImg) healthImg->SetFillAmount(current / playerHealth->MaxHealth);
    // The cast drops the fraction: 99.9 shows as 99, and 0.6 shows as 0 while the bar still has
    // some fill.
    if (healthTxt) healthTxt->SetText(fmt::format("{0}", int(current)));
}

void PlayerHUD::ShowMagazine() {
    const RaycastWeapon* gun = PlayerWeapon();
    if (!gun) return;
    // Converted before dividing, since 15 of 30 bullets would give 0 in whole numbers instead of
    // 0.5.
    if (gunLoadImg) gunLoadImg->SetFillAmount(float(gun->CurrentBulletCount()) / float(gun->MaxBulletCount()));
    if (gunLoadTxt) {
        gunLoadTxt->SetText(fmt::format("<size=56>{0}</size> / {1}", gun->CurrentBulletCount(), gun->MaxBulletCount()));
    }
}

RaycastWeapon* PlayerHUD::PlayerWeapon() const {
    const CharacterWeaponManager* weapons = player ? player->GetCharacterWeaponManager() : nullptr;
    // A null weapon and one that is no raycast gun both give null, and the magazine widgets then
    // keep their last values.
    return weapons ? dynamic_cast<RaycastWeapon*>(weapons->GetWeapon()) : nullptr;
}

}  // namespace game
