/*
 * Builds a hammer and a gun by hand in a simulated combat world and checks where they put things.
 * The hammer test fires the attack frame directly and reads where the effect appeared. The gun
 * test moves a model between its place in the hand and its scope place, advancing simulated time
 * to catch the move half done and then finished.
 */
#include <gtest/gtest.h>

#include "core/shared/PrefabStorage.h"
#include "platform/scene/GameObject.h"
#include "weapons/CombatWorld.h"
#include "weapons/HammerWeaponUser.h"
#include "weapons/PresetPositioner.h"

namespace {

using platform::Vec3;

class WeaponUserTest : public test::CombatWorld {};

TEST_F(WeaponUserTest, AHammersEffectLandsAboveTheGroundOrStaysAtTheHammer) {
    Block({0.f, -1.f, 0.f}, {10.f, 1.f, 10.f});  // ground whose top is at 0
    // The first head is over the ground block, so its effect is expected at height 4, above the
    // head at 2. The second, 50 along x, is far past the block, so the effect stays at the head.
    const struct {
        Vec3 at;
        Vec3 shown;
    } cases[] = {{{1.f, 2.f, 1.f}, {1.f, 4.f, 1.f}}, {{50.f, 2.f, 0.f}, {50.f, 2.f, 0.f}}};
    for (const auto& c : cases) {
        platform::GameObject& model = platform::GameObject::Create("hammer");
        auto& hammer = model.Add<game::HammerWeaponUser>();
        hammer.fx = platform::Template("dust", [](platform::GameObject&) {});
        hammer.fxPoint = &model.CreateChild("head", c.at);
        Step();
        hammer.OnAttackFrame();
        ASSERT_TRUE(hammer.newFx);
        EXPECT_NEAR(glm::distance(hammer.newFx->Position(), c.shown), 0.f, 1e-3f) << c.at.x;
        EXPECT_TRUE(hammer.newFx->IsActiveSelf());
    }
}

TEST_F(WeaponUserTest, ScopeMovesTakeAFifthOfASecondAndResetPutsTheModelBackInTheHand) {
    platform::GameObject& hand = platform::GameObject::Create("hand");
    platform::GameObject& model = hand.CreateChild("gun", {0.3f, 0.f, 0.f});
    auto& positioner = model.Add<game::PresetPositioner>();
    positioner.presetPosition = {0.5f, -0.2f, 0.4f};
    positioner.scopePosition = {0.f, -0.1f, 0.3f};
    positioner.canSet = true;
    positioner.Place();
    EXPECT_EQ(model.LocalPosition(), positioner.presetPosition);

    positioner.MoveToScope();
    // A tenth of a second is half the move; 0.15 s more makes 0.25 s, just past its end.
    StepSeconds(0.1f);
    EXPECT_FALSE(positioner.IsScope());
    StepSeconds(0.15f);
    EXPECT_TRUE(positioner.IsScope());
    EXPECT_EQ(model.LocalPosition(), positioner.scopePosition);

    positioner.Reset();
    EXPECT_EQ(model.Parent(), &hand);
    EXPECT_EQ(model.LocalPosition(), positioner.presetPosition);
    EXPECT_FALSE(positioner.IsScope());
}

}  // namespace
