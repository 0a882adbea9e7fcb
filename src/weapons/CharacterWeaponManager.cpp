/*
 * Owns the character's weapon and passes scans and attack questions on to it, answering no or
 * doing nothing when none is held. Replacing a weapon cleans up the old one, stores the new one,
 * sets up the skin's skill and then renews the weapon.
 */
#include "weapons/CharacterWeaponManager.h"

#include <algorithm>

#include "characters/Character.h"
#include "characters/look/SkinChanger.h"
#include "core/shared/EventBroker.h"
#include "platform/scene/GameObject.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponUser.h"

namespace game {

CharacterWeaponManager::CharacterWeaponManager() = default;

// Defined here, where Weapon is a complete type, because the unique_ptr must be able to delete it.
CharacterWeaponManager::~CharacterWeaponManager() = default;

void CharacterWeaponManager::SetWeapon() {
    character = Node().Get<Character>();
    SetWeapon(character ? Weapon::GetWeapon(*character) : nullptr);
}

void CharacterWeaponManager::SetWeapon(std::unique_ptr<Weapon> newWeapon) {
    // The old weapon cleans up first, since the assignment below destroys it.
    if (weapon) weapon->CleanUp();
    weapon = std::move(newWeapon);
    Character* owner = character ? character.Get() : Node().Get<Character>();
    if (SkinChanger* skin = owner ? owner->GetSkinChanger() : nullptr) skin->InitSkill();
    // Renewing comes last: a cone weapon scans at once and may start an attack, so it must already
    // be installed.
    if (weapon) weapon->Renew();
}

void CharacterWeaponManager::OnUpdate() {
    if (weapon) weapon->OnUpdate();
}

bool CharacterWeaponManager::CanAttack() const {
    return weapon && weapon->CanAttack();
}

void CharacterWeaponManager::CleanUpCurrentWeapon() {
    if (weapon) weapon->CleanUp();
}

void CharacterWeaponManager::SwitchWeapon() {
    Character* owner = character ? character.Get() : Node().Get<Character>();
    if (!owner) return;
    const auto found = std::find(WeaponInventory.begin(), WeaponInventory.end(), owner->GetRole());
    // A role outside the cycle starts it again at its first entry.
    const size_t next = found == WeaponInventory.end() ? 0 : size_t(found - WeaponInventory.begin() + 1);
    // The remainder wraps the cycle: Swordsman at index 7 gives 8 % 8 = 0, which is Gunner.
    const Role role = WeaponInventory[next % WeaponInventory.size()];
    owner->SetRole(role);
    if (SkinChanger* skin = owner->GetSkinChanger()) {
        skin->ChangeWeapon(role);
        if (WeaponUser* model = skin->Weapon(); model && owner->IsPlayer()) model->SetFPSLayer(true);
    }
    if (EventBroker* broker = EventBroker::Instance()) broker->EmitPlayerChangeWeaponEvent();
}

}  // namespace game
