#include "weapons/RaycastWeapon.h"

#include <stdexcept>
#include <string>

#include "characters/Character.h"
#include "core/audio/SoundManager.h"
#include "core/services/Yielders.h"
#include "weapons/data/GunData.h"

namespace game {

RaycastWeapon::RaycastWeapon(Character& character) : Weapon(character) {}

void RaycastWeapon::Renew() {
    CleanUp();
    Init();
}

void RaycastWeapon::Init() {
    const auto* gun = dynamic_cast<const GunData*>(character->DataRole());
    if (!gun) throw std::invalid_argument(std::string(ToString(character->GetRole())) + " has no gun data");
    currentBulletCount = maxBulletCount = gun->Magazine();
}

void RaycastWeapon::ReloadMagazine() {
    // Hosted by the holder, so that a reload stops with it.
    character->StartRoutine([](RaycastWeapon* gun, std::weak_ptr<int> alive) -> platform::Routine {
        co_await Yielders::Get(kReloadSeconds);
        if (alive.expired()) co_return;
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayGunReloadSound();
        gun->currentBulletCount = gun->maxBulletCount;
    }(this, life));
}

}  // namespace game
