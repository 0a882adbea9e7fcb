/*
 * Drives the control panel through being shown and hidden, and through the role changes that bring
 * up its gunner buttons. The fixture wires one panel with a crosshair and four buttons, and both
 * tests work on it. One switches the panel's object on and off and steps time; the other changes
 * the roles of two bodies and reads which buttons became active.
 */
#include <gtest/gtest.h>

#include "characters/control/PlayerController.h"
#include "core/camera/RigWorld.h"
#include "core/input/TouchButton.h"
#include "platform/scene/Time.h"

namespace test {
namespace {

using game::Role;

class PlayerControllerTest : public RigWorld {
protected:
    PlayerControllerTest() {
        auto& object = platform::GameObject::Create("Panel");
        // Inactive while the fields are filled, so that the activation at the end finds the
        // crosshair and the buttons already set.
        object.SetActive(false);
        panel = &object.Add<game::PlayerController>();
        panel->crosshair = &object.CreateChild("Crosshair");
        for (auto* button :
             {&panel->ReloadButton, &panel->BuffMagazineButton, &panel->InvisibleButton, &panel->VisionButton}) {
            *button = object.CreateChild("Button").Add<game::TouchButton>();
        }
        object.SetActive(true);
        // After this frame the panel is expected to be inactive again, although it was activated
        // just above.
        Step();
    }

    game::PlayerController* panel = nullptr;
};

TEST_F(PlayerControllerTest, ThePanelHidesUntilShownAndTheCrosshairFollows0_75sAfterEveryShowing) {
    EXPECT_EQ(game::PlayerController::Instance(), panel);
    EXPECT_FALSE(panel->Node().IsActiveSelf()) << "hidden until the game state shows the controls";
    // The second round shows that the delay starts over: the crosshair was up at 0.8 s, yet must
    // be hidden at the next showing and still hidden 0.7 s later.
    for (int showing = 0; showing < 2; ++showing) {
        // Switched off by hand, so the check below proves that showing the panel turns the button
        // back on.
        panel->InvisibleButton->Node().SetActive(false);
        panel->Node().SetActive(true);
        EXPECT_FALSE(panel->crosshair->IsActiveSelf());
        EXPECT_TRUE(panel->InvisibleButton->Node().IsActiveSelf());
        StepSeconds(0.7f);
        EXPECT_FALSE(panel->crosshair->IsActiveSelf());
        StepSeconds(0.1f);
        EXPECT_TRUE(panel->crosshair->IsActiveSelf());
        panel->Node().SetActive(false);  // a pause
    }
    // A second panel leaves the first in force.
    const platform::Ref<game::PlayerController> second =
        platform::GameObject::Create("Panel 2").Add<game::PlayerController>();
    // After this frame the Ref to the second controller must read as empty, while Instance() still
    // gives the first.
    Step();
    EXPECT_EQ(game::PlayerController::Instance(), panel);
    EXPECT_FALSE(second);
}

TEST_F(PlayerControllerTest, OnlyAGunnerPlayerGetsTheReloadAndMagazineButtons) {
    struct Case {
        Role role;
        bool isPlayer;
        bool isShown;
    };
    // GunnerG gets neither button even as the player, and the last case gives Gunner to a body
    // that is not the player.
    const Case cases[] = {{Role::Gunner, true, true},     {Role::GunnerF, true, true},  {Role::GunnerG, true, false},
                          {Role::Swordsman, true, false}, {Role::NextBot, true, false}, {Role::Gunner, false, false}};
    game::Character& player = Body(Role::Human);
    game::Character& other = Body(Role::Human, {4.f, 0.f, 0.f}, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.role));
        // Cleared for every case, so a button seen active was shown by this SetRole() and not by
        // an earlier one.
        panel->ReloadButton->Node().SetActive(false);
        panel->BuffMagazineButton->Node().SetActive(false);
        (c.isPlayer ? player : other).SetRole(c.role);
        EXPECT_EQ(panel->ReloadButton->Node().IsActiveSelf(), c.isShown);
        EXPECT_EQ(panel->BuffMagazineButton->Node().IsActiveSelf(), c.isShown);
    }
}

}  // namespace
}  // namespace test
