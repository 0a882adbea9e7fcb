#include <gtest/gtest.h>

#include "characters/look/SkinChanger.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "weapons/LevelPlay.h"
#include "weapons/WeaponUser.h"
#include "weapons/pickers/WeaponPicker.h"
#include "weapons/pickers/WeaponPickerManager.h"

namespace test {
namespace {

class WeaponPickupLevelTest : public LevelPlay {};

TEST_F(WeaponPickupLevelTest, ThePlayerWalksOntoAPickupOfTheFirstLevelAndHoldsItsGun) {
    EnterMatch();
    game::LevelManager* level = game::LevelManager::Instance();
    ASSERT_NE(level, nullptr);
    // The killers leave the player alone while it waits for the pickups and walks to one.
    level->canAIAttack = false;
    game::WeaponPickerManager* pickers = level->GetWeaponPickerManager();
    ASSERT_NE(pickers, nullptr) << "the level file's pickups are placed";
    ASSERT_TRUE(StepUntil("the pickups appear", [&] { return !pickers->WeaponPickers().empty(); }));
    driver.Step(2);
    // The first level, a gunner's lesson, offers two pickups of a longer gun over two areas.
    EXPECT_EQ(pickers->WeaponCount(), 2);
    EXPECT_EQ(pickers->WeaponPickers().size(), 2u);
    for (const auto& picker : pickers->WeaponPickers()) {
        EXPECT_EQ(picker->Node().GetScene(), level->Node().GetScene()) << "pickups go with their level";
    }
    game::Character* player = Player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetRole(), game::Role::Gunner);

    game::WeaponPicker* nearest = nullptr;
    for (const auto& picker : pickers->WeaponPickers()) {
        if (picker && (!nearest || platform::Distance(picker->Node().Position(), player->Node().Position()) <
                                       platform::Distance(nearest->Node().Position(), player->Node().Position()))) {
            nearest = picker.Get();
        }
    }
    ASSERT_NE(nearest, nullptr);
    const platform::Vec3 target = nearest->Node().Position();
    const platform::Template model = nearest->Model()->Node().Source();
    const platform::Ref<game::WeaponPicker> taken(nearest);
    ASSERT_TRUE(WalkTo(target, [&] { return !taken; }))
        << "the player reaches the pickup at " << target.x << "," << target.z << " from "
        << Player()->Node().Position().x << "," << Player()->Node().Position().z;
    EXPECT_EQ(Player()->GetRole(), game::Role::GunnerB);
    const game::WeaponUser* held = Player()->GetSkinChanger()->Weapon();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Node().Source(), model) << "the hand holds the model that was shown";
    EXPECT_EQ(pickers->WeaponPickers().size(), 1u);
    EXPECT_EQ(driver.State()["characters"][0]["role"], "GunnerB");
    EXPECT_EQ(driver.State()["errors"], 0);
}

}  // namespace
}  // namespace test
