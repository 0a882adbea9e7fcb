/*
 * Tests the health bar above a character: its colour by side, and when it is visible. Bar builds a
 * complete character with full health, and the test makes two of them that differ only in the
 * player's role at the time of Init. Health is then changed directly, with a Step after each
 * change so that the bar can follow.
 */
#include <gtest/gtest.h>

#include "characters/Character.h"
#include "characters/Health.h"
#include "core/level/LevelManager.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/SpriteImage.h"
#include "support/WorldTest.h"
#include "ui/ingame/WorldspaceHealthBar.h"
#include "weapons/CharacterWeaponManager.h"

namespace {

using game::Role;
using game::WorldspaceHealthBar;

class WorldspaceHealthBarTest : public test::WorldTest {
protected:
    /// A plain human with its bar, full.
    WorldspaceHealthBar& Bar() {
        platform::GameObject& object = platform::GameObject::Create("body");
        // Kept off until the bar's pointers are set, so its components become active only when
        // wired.
        object.SetActive(false);
        game::Health& health = object.Add<game::Health>();
        object.Add<platform::CharacterController>();
        object.Add<game::CharacterWeaponManager>();
        object.Add<game::Character>();
        auto& bar = object.Add<WorldspaceHealthBar>();
        bar.health = &health;
        bar.healthBarPivot = &object.CreateChild("pivot");
        bar.healthBarImage = &bar.healthBarPivot->Add<platform::SpriteImage>();
        object.SetActive(true);
        // Set once the object is active, so these values replace whatever the components set up on
        // waking.
        health.MaxHealth = 10.f;
        health.SetCurrentHealth(10.f);
        return bar;
    }
};

TEST_F(WorldspaceHealthBarTest, TheBarTakesItsSideColourAndShowsOnlyWhileHurt) {
    WorldspaceHealthBar& ally = Bar();
    WorldspaceHealthBar& enemy = Bar();
    auto& level = platform::GameObject::Create("level").Add<game::LevelManager>();
    level.SetEnabled(false);
    // Init picks the colour from the player's role at that moment, so the role has to be set
    // before each call. A Human player makes the first bar an ally's, and a NextBot player makes
    // the identical second one an enemy's.
    level.playerRole = Role::Human;
    ally.Init(*ally.Node().Get<game::Character>());
    level.playerRole = Role::NextBot;
    enemy.Init(*enemy.Node().Get<game::Character>());
    level.playerRole = Role::Human;  // a later change keeps the colours
    EXPECT_EQ(ally.healthBarImage->color, WorldspaceHealthBar::kAllyColor);
    EXPECT_EQ(enemy.healthBarImage->color, WorldspaceHealthBar::kEnemyColor);

    Step();
    EXPECT_FALSE(enemy.healthBarPivot->IsActiveSelf()) << "full";
    // Half of the maximum of 10, so the bar must be filled to 5 / 10 = 0.5.
    enemy.health->SetCurrentHealth(5.f);
    Step();
    EXPECT_TRUE(enemy.healthBarPivot->IsActiveSelf());
    EXPECT_FLOAT_EQ(enemy.healthBarImage->FillAmount(), 0.5f);
    // No health hides the bar just as full health does, so it is seen only at values between the
    // two.
    enemy.health->SetCurrentHealth(0.f);
    Step();
    EXPECT_FALSE(enemy.healthBarPivot->IsActiveSelf()) << "empty";
}

}  // namespace
