#pragma once

#include <array>
#include <memory>

#include "characters/Role.h"
#include "platform/scene/Component.h"

namespace game {

class Character;
class Weapon;

/// A character's current weapon and the player's weapon-switch cycle.
class CharacterWeaponManager : public platform::Component {
public:
    /// What the switch button cycles through, in order; `GunnerF` is not among them.
    static constexpr std::array<Role, 8> WeaponInventory{Role::Gunner,  Role::GunnerB, Role::GunnerC, Role::GunnerD,
                                                         Role::GunnerE, Role::GunnerG, Role::Batsman, Role::Swordsman};

    CharacterWeaponManager();
    ~CharacterWeaponManager() override;

    /// Null when none is held.
    Weapon* GetWeapon() const { return weapon.get(); }
    /// Installs the weapon of the character's current role.
    void SetWeapon();
    void SetWeapon(std::unique_ptr<Weapon> newWeapon);
    /// The current weapon's scan, when one is held.
    void OnUpdate();
    /// A weapon is held and may attack.
    bool CanAttack() const;
    bool IsNull() const { return weapon == nullptr; }
    void CleanUpCurrentWeapon();
    /// The player's next role in the cycle.
    void SwitchWeapon();

private:
    std::unique_ptr<Weapon> weapon;
    platform::Ref<Character> character;
};

}  // namespace game
