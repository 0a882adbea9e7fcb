#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "characters/Character.h"
#include "characters/Health.h"
#include "characters/RoleData.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/GameObject.h"
#include "support/WorldTest.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/RaycastWeapon.h"
#include "weapons/data/GunData.h"

namespace {

class RaycastWeaponTest : public test::WorldTest {
protected:
    RaycastWeaponTest() {
        platform::GameObject& object = platform::GameObject::Create("gunner");
        object.SetActive(false);
        object.Add<game::Health>();
        object.Add<platform::CharacterController>();
        object.Add<game::CharacterWeaponManager>();
        holder = &object.Add<game::Character>();
        object.SetActive(true);
        auto data = std::make_shared<game::GunData>();
        data->magazine = 12;
        holder->SetDataRole(data);
    }

    game::Character* holder = nullptr;
};

TEST_F(RaycastWeaponTest, EveryInstallationFillsTheMagazineAndAReloadRefillsASecondLater) {
    game::RaycastWeapon gun(*holder);
    gun.Renew();
    EXPECT_EQ(gun.MaxBulletCount(), 12);
    EXPECT_EQ(gun.CurrentBulletCount(), 12);

    gun.SetCurrentBulletCount(3);
    gun.ReloadMagazine();
    StepSeconds(0.9f);
    EXPECT_EQ(gun.CurrentBulletCount(), 3);
    StepSeconds(0.2f);
    EXPECT_EQ(gun.CurrentBulletCount(), 12);
}

TEST_F(RaycastWeaponTest, AReloadThatOutlivesItsGunWritesNothingAndOtherDataIsRefused) {
    auto gun = std::make_unique<game::RaycastWeapon>(*holder);
    gun->Renew();
    gun->ReloadMagazine();
    gun.reset();  // the holder changed role meanwhile
    StepSeconds(1.5f);

    holder->SetDataRole(std::make_shared<game::EmptyData>());
    game::RaycastWeapon other(*holder);
    EXPECT_THROW(other.Renew(), std::invalid_argument);
}

}  // namespace
