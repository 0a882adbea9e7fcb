/*
 * Checks how reports made between frames turn into the state that the game reads. InputFeed takes
 * the reports, and each Step makes them visible through Input, with at most one press or release
 * per finger or key, so that a quick tap is not lost.
 */
#include <gmock/gmock.h>

#include "platform/input/Input.h"
#include "support/WorldTest.h"

namespace test {
namespace {

using platform::Input;
using platform::InputFeed;
using platform::Key;
using platform::TouchPhase;

class InputTest : public WorldTest {
protected:
    // Lists the phases in the order of Input::Touches, here finger 3 before finger 4.
    std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> phases;
        for (const auto& touch : Input::Touches()) phases.push_back(touch.phase);
        return phases;
    }
};

TEST_F(InputTest, ATapWithinOneFrameIsSpreadOverTwoAndMovesMerge) {
    InputFeed::ReportTouch(3, TouchPhase::Moved, {1.f, 1.f});  // not down: dropped
    InputFeed::ReportTouch(3, TouchPhase::Began, {10.f, 20.f});
    InputFeed::ReportTouch(4, TouchPhase::Began, {50.f, 50.f});
    EXPECT_TRUE(Input::Touches().empty()) << "seen from the next input stage on";
    Step();
    EXPECT_THAT(Phases(), ::testing::ElementsAre(TouchPhase::Began, TouchPhase::Began));
    EXPECT_TRUE(Input::WasPointerPressed());
    // Both moves merge into one that ends at x 12. The end reported with them waits for the
    // following Step, so the pointer still counts as held.
    InputFeed::ReportTouch(3, TouchPhase::Moved, {11.f, 20.f});
    InputFeed::ReportTouch(3, TouchPhase::Moved, {12.f, 20.f});
    InputFeed::ReportTouch(3, TouchPhase::Ended, {12.f, 20.f});
    Step();
    EXPECT_THAT(Phases(), ::testing::ElementsAre(TouchPhase::Moved, TouchPhase::Stationary));
    EXPECT_EQ(Input::PointerPosition(), platform::Vec2(12.f, 20.f));
    EXPECT_TRUE(Input::IsPointerHeld());
    Step();
    EXPECT_THAT(Phases(), ::testing::ElementsAre(TouchPhase::Ended, TouchPhase::Stationary));
    EXPECT_TRUE(Input::WasPointerReleased());
    Step();
    EXPECT_EQ(Input::Touches().size(), 1u);
    EXPECT_FALSE(Input::IsPointerHeld()) << "the second finger does not take over the pointer";
}

TEST_F(InputTest, KeysChangeOnceAFrameAndCancellingReleasesEverything) {
    InputFeed::ReportKey(Key::Tab, true);
    InputFeed::ReportKey(Key::Tab, false);
    InputFeed::ReportKey(Key::Space, true);
    InputFeed::ReportTouch(1, TouchPhase::Began, {0.f, 0.f});
    Step();
    // Tab went down and up before this frame: the press shows now, the release one Step later.
    EXPECT_TRUE(Input::WasKeyPressed(Key::Tab));
    EXPECT_TRUE(Input::IsKeyHeld(Key::Space));
    Step();
    EXPECT_TRUE(Input::WasKeyReleased(Key::Tab));
    EXPECT_FALSE(Input::WasKeyPressed(Key::Space));
    InputFeed::CancelAll();
    Step();
    // Space was still held, so cancelling gives it a normal release, while the finger ends as
    // Canceled.
    EXPECT_TRUE(Input::WasKeyReleased(Key::Space));
    EXPECT_THAT(Phases(), ::testing::ElementsAre(TouchPhase::Canceled));
}

}  // namespace
}  // namespace test
