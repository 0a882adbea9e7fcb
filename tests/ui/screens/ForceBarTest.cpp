/*
 * Checks which value the bar reads under its handle, how the sweep starts and stops, and at what
 * angle the lucky wheel halts. GetValue is tested on a bar that is not activated, so the handle
 * stays where the test puts it; the sweep is tested by activating the object, stepping time and
 * calling StopRunning.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/widgets/RectTransform.h"
#include "support/WorldTest.h"
#include "ui/screens/ForceBar.h"
#include "ui/screens/LuckyWheel.h"

namespace {

class ForceBarTest : public test::WorldTest {};

TEST_F(ForceBarTest, TheHandleReadsTheSegmentUnderItAndNeverLeavesTheTable) {
    platform::GameObject& object = platform::GameObject::Create("bar");
    object.SetActive(false);
    auto& bar = object.Add<game::ForceBar>();
    auto& handle = object.CreateChild("handle").Add<platform::RectTransform>();
    bar.handle = handle;
    bar.MinPosition = 100.f;
    bar.MaxPosition = 600.f;  // five segments of 100
    // The position counts from 0 at the left end over a width of 600 - 100 = 500, so x = 250 falls
    // in the third segment, index 2, and reads 6; the positions outside, -20 and 730, still read
    // 2.
    const struct {
        float x;
        int value;
    } cases[] = {{0.f, 2},   {99.f, 2},  {100.f, 4}, {250.f, 6}, {399.f, 4},
                 {400.f, 2}, {500.f, 2}, {-20.f, 2}, {730.f, 2}};
    for (const auto& [x, value] : cases) {
        SCOPED_TRACE(x);
        handle.SetAnchoredPosition({x, 0.f});
        EXPECT_EQ(bar.GetValue(), value);
    }
    bar.values = {1, 9};
    handle.SetAnchoredPosition({1000.f, 0.f});
    EXPECT_EQ(bar.GetValue(), 9) << "past the right end reads the last segment";
}

TEST_F(ForceBarTest, TheBarSweepsWhenShownAndStopsWhereItIsAsked) {
    platform::GameObject& object = platform::GameObject::Create("bar");
    object.SetActive(false);
    auto& bar = object.Add<game::ForceBar>();
    auto& handle = object.CreateChild("handle").Add<platform::RectTransform>();
    bar.handle = handle;
    object.SetActive(true);
    StepSeconds(0.3f);
    const float x = handle.AnchoredPosition().x;
    EXPECT_GT(x, 0.f);
    bar.StopRunning();
    StepSeconds(0.3f);
    EXPECT_EQ(handle.AnchoredPosition().x, x);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(handle.AnchoredPosition().x, 0.f) << "each showing starts the sweep again";
}

TEST(LuckyWheelAngleTest, EachSlotStopsUnderThePointerAfterFiveTurns) {
    for (int slot = 0; slot < game::LuckyWheel::NUMBER_PIECE_OF_WHEEL; ++slot) {
        SCOPED_TRACE(slot);
        const float z = game::LuckyWheel::CalculateAngle(game::LuckyWheel::NUMBER_PIECE_OF_WHEEL - slot).z;
        EXPECT_LE(z, -1800.f) << "the whole turns come first";
        // fmod keeps the sign of its operand, so 3600 is added first to make it positive: -2115
        // becomes 1485, which leaves 45, the angle of slot 1.
        EXPECT_FLOAT_EQ(std::fmod(z + 3600.f, 360.f), std::fmod(45.f * float(slot), 360.f));
    }
}

}  // namespace
