/*
 * Feeds scripted touches to the swipe detector and to the player's touch input, then compares what
 * they report. Swipes arrive through four callbacks that add to one list, which the helper empties
 * before each gesture. The player input is read straight from its fields after each touch, so its
 * checks depend on the touches that came before.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/input/FPSPlayerInput.h"
#include "core/input/SwipeManager.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/WidgetFixture.h"

namespace test {
namespace {

using platform::TouchPhase;
using platform::Vec2;

class GestureTest : public WidgetTest {
protected:
    GestureTest() {
        swipes = &platform::GameObject::Create("Swipes").Add<game::SwipeManager>();
        swipes->OnSwipeLeft.Add([this] { heard.push_back("left"); });
        swipes->OnSwipeRight.Add([this] { heard.push_back("right"); });
        swipes->OnSwipeUp.Add([this] { heard.push_back("up"); });
        swipes->OnSwipeDown.Add([this] { heard.push_back("down"); });
    }

    // No Moved touch is sent, so the release point alone has to give the distance. Clearing the
    // list first keeps the result free of earlier swipes.
    std::vector<std::string> Swipe(const Vec2& from, const Vec2& to, float heldSeconds = kFrameSeconds) {
        heard.clear();
        Touch(1, TouchPhase::Began, from);
        StepSeconds(heldSeconds);
        Touch(1, TouchPhase::Ended, to);
        return heard;
    }

    game::SwipeManager* swipes = nullptr;
    std::vector<std::string> heard;
};

TEST_F(GestureTest, ASwipeMustGoFurtherThanTheThresholdWithinTheTime) {
    // Each swipe starts at (1000, 500). Ending at x 1051 is 51 pixels and counts, while 1050 is
    // exactly 50 and does not. The axes are judged apart, so (1100, 400) gives two directions, the
    // horizontal one first; y grows upwards, which makes 400 a swipe down.
    const struct {
        Vec2 to;
        float heldSeconds;
        std::vector<std::string> heard;
    } cases[] = {
        {{1051, 500}, kFrameSeconds, {"right"}},
        {{949, 500}, kFrameSeconds, {"left"}},
        {{1050, 500}, kFrameSeconds, {}},  // exactly the threshold
        {{1000, 551}, kFrameSeconds, {"up"}},
        {{1100, 400}, kFrameSeconds, {"right", "down"}},
        {{1100, 500}, 11.f, {}},  // held too long
    };
    for (const auto& swipe : cases) {
        // The finger also stands for the pointer: one release is read twice and heard once.
        EXPECT_EQ(Swipe({1000, 500}, swipe.to, swipe.heldSeconds), swipe.heard)
            << swipe.to.x << "," << swipe.to.y << " after " << swipe.heldSeconds << " s";
    }
}

TEST_F(GestureTest, TheLeftHalfSteersWithinAFullDeflectionAndTheRightHalfHoldsTheTrigger) {
    auto& input = platform::GameObject::Create("Input").Add<game::FPSPlayerInput>();
    Step();
    Touch(1, TouchPhase::Began, {400, 500});
    // The finger moves by (150, 700): 150 / 300 gives 0.5, and 700 / 300 is cut to 1.
    Touch(1, TouchPhase::Moved, {550, 1200});
    EXPECT_EQ(input.touchDirection, Vec2(0.5f, 1.f)) << "clamped to 300 pixels a side";
    Touch(2, TouchPhase::Began, {1500, 500});
    EXPECT_TRUE(input.trigger);
    Touch(1, TouchPhase::Ended, {550, 1200});
    EXPECT_EQ(input.touchDirection, Vec2(0.f));
    EXPECT_EQ(input.touchOrigin.x, -1.f);
    EXPECT_TRUE(input.trigger) << "the steering finger leaves the trigger alone";
    Touch(2, TouchPhase::Ended, {1500, 500});
    EXPECT_FALSE(input.trigger);

    // A Ref turns empty when its component is destroyed, so it can still be tested after the step,
    // where a plain reference would dangle.
    const platform::Ref<game::FPSPlayerInput> second =
        &platform::GameObject::Create("Second").Add<game::FPSPlayerInput>();
    Step();
    EXPECT_EQ(game::FPSPlayerInput::Instance(), &input);
    EXPECT_FALSE(second) << "a second reader removes itself";
}

}  // namespace
}  // namespace test
