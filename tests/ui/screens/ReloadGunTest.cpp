/*
 * Checks the reload panel: its cursor runs from the left spot to the right in one second, and a
 * Gunner's gun is full within about a second after that. One test builds the panel around an
 * emptied gun for two roles; the other asks the UI controller to open it and checks the delay and
 * the game state that it needs.
 */
#include <gtest/gtest.h>

#include "core/flow/GameFSM.h"
#include "platform/scene/GameObject.h"
#include "ui/UiController.h"
#include "ui/screens/ReloadGun.h"
#include "weapons/CombatWorld.h"
#include "weapons/RaycastWeapon.h"

namespace {

using game::Role;

class ReloadGunTest : public test::CombatWorld {};

TEST_F(ReloadGunTest, TheCursorRunsASecondThenTheGunnersGunRefillsASecondLater) {
    for (const Role role : {Role::Gunner, Role::GunnerF}) {
        Level(role);
        game::Character& player = Fighter(role, {}, 0.f, true);
        auto& gun = dynamic_cast<game::RaycastWeapon&>(WeaponOf(player));
        platform::GameObject& object = platform::GameObject::Create("reload");
        auto& panel = object.Add<game::ReloadGun>();
        panel.cursor = &object.CreateChild("cursor");
        panel.progressImage = &object.CreateChild("progress");
        panel.leftSpot = &object.CreateChild("left", {-100.f, 0.f, 0.f});
        panel.rightSpot = &object.CreateChild("right", {100.f, 0.f, 0.f});
        gun.SetCurrentBulletCount(0);
        panel.Init();
        // Halfway through the run the cursor stands midway between -100 and 100; at 200 units a
        // second the tolerance of 5 allows for 0.025 s.
        StepSeconds(0.5f);
        EXPECT_NEAR(panel.cursor->Position().x, 0.f, 5.f) << game::ToString(role);
        EXPECT_NEAR(panel.progressImage->LocalScale().x, 0.5f, 0.03f);
        // After 1.05 s in total the cursor rests on the right spot instead of overshooting to 110.
        StepSeconds(0.55f);
        EXPECT_FLOAT_EQ(panel.cursor->Position().x, 100.f);
        EXPECT_EQ(gun.CurrentBulletCount(), 0);
        StepSeconds(1.f);
        // Only the six gunner roles are refilled by the panel.
        EXPECT_EQ(gun.CurrentBulletCount(), role == Role::GunnerF ? 0 : gun.MaxBulletCount()) << game::ToString(role);
        platform::Destroy(object);
    }
}

TEST_F(ReloadGunTest, TheRegistryOpensThePanelHalfASecondLaterAndOnlyInPlay) {
    Level(Role::Gunner);
    platform::GameObject& object = platform::GameObject::Create("reload");
    object.SetActive(false);
    auto& panel = object.Add<game::ReloadGun>();
    panel.cursor = &object.CreateChild("cursor");
    panel.leftSpot = &object.CreateChild("left", {-100.f, 0.f, 0.f});
    panel.rightSpot = &object.CreateChild("right", {100.f, 0.f, 0.f});
    game::UiController& ui = *root->uiController;
    ui.reloadGunMinigame = &panel;
    // LOBBY goes first because the panel is still open at the end of the IN_GAME round, which
    // would spoil the check that it stays closed.
    for (const game::GameState state : {game::GameState::LOBBY, game::GameState::IN_GAME}) {
        const bool isInPlay = state == game::GameState::IN_GAME;
        root->GameStateController().CurrentGameState = state;
        panel.cursor->SetPosition({50.f, 0.f, 0.f});
        ui.DelayOpenReloadGunMinigame();
        StepSeconds(0.4f);
        EXPECT_FALSE(panel.IsShow()) << game::ToString(state);
        // 0.6 s since the request is 0.1 s since the opening, so the cursor has covered 20 of the
        // 200 units and stands at -80; in the lobby it stays at 50.
        StepSeconds(0.2f);
        EXPECT_EQ(panel.IsShow(), isInPlay) << game::ToString(state);
        // Opened, the panel starts its run from the left end: a tenth of a second in, the cursor is near it.
        EXPECT_NEAR(panel.cursor->Position().x, isInPlay ? -80.f : 50.f, 10.f) << game::ToString(state);
    }
}

}  // namespace
