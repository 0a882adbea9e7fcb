/*
 * Builds a scroll view of the wanted type on a 1920x1080 screen, then drags, flicks and taps it
 * with simulated fingers and reads back the content's position. The content is pinned by its top
 * left, so its x is 0 at the first page and falls by 600 for each page to the right. Further tests
 * tie a scrollbar to a view, snap pages on release, and check the thumb stick and the look area,
 * which turn touches into values and not into scrolling. Expected numbers follow from the window's
 * size and the drag lengths, so changing either means working them out again.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/LookArea.h"
#include "platform/widgets/PageScrollView.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/Scrollbar.h"
#include "platform/widgets/WidgetFixture.h"

namespace test {
namespace {

using platform::TouchPhase;
using platform::Vec2;

class ScrollTest : public WidgetTest {
protected:
    /// A 600x400 window at the middle of the screen onto content `pages` windows wide, one child per window.
    template <class View>
    View& MakeView(int pages) {
        auto& canvas = MakeCanvas();
        // Covers x 660 to 1260 and y 340 to 740. Drags in the tests start inside this range so
        // that the view gets the press.
        auto& window = MakeImage(canvas.Node(), "Window", {960, 540}, {600, 400});
        window.Node().Add<platform::RectMask>();
        auto& view = window.Node().Add<View>();
        auto& content = window.Node().CreateChild("Content").Add<platform::RectTransform>();
        // Anchor and pivot are both the top left, so position (0, 0) lines up the content's left
        // edge with the window's.
        content.SetAnchors({0, 1}, {0, 1});
        content.SetPivot({0, 1});
        content.SetSizeDelta({600.f * float(pages), 400});
        content.SetAnchoredPosition({0, 0});
        // Page centres are counted from the content's bottom left: 300, 900, 1500 and so on.
        for (int i = 0; i < pages; ++i) MakeImage(content.Node(), "Page", {300.f + 600.f * float(i), 200}, {600, 400});
        view.content = &content;
        return view;
    }
};

TEST_F(ScrollTest, DraggedContentFollowsTheFingerAndStopsAtItsEdges) {
    auto& view = MakeView<platform::ScrollRect>(3);
    view.vertical = false;
    view.inertia = false;
    Drag({1100, 540}, {800, 550});
    // Three pages leave 1800 - 600 = 1200 units of travel, and 300 of them are used.
    EXPECT_NEAR(view.NormalizedPosition().x, 0.25f, 1e-4f);
    EXPECT_EQ(view.content->AnchoredPosition(), Vec2(-300, 0));  // the vertical part of the drag is ignored

    // 2200 further left would give -2500; the edge holds it at -1200.
    Drag({1200, 540}, {-1000, 540});
    EXPECT_EQ(view.content->AnchoredPosition(), Vec2(-1200, 0));
    // 1200 to the right is exactly the whole travel, back to the start.
    Drag({700, 540}, {1900, 540});
    EXPECT_EQ(view.content->AnchoredPosition(), Vec2(0, 0));
}

TEST_F(ScrollTest, ReleasedContentCoastsToAStopInRealTime) {
    // Six pages leave 3000 units of travel, so there is room to coast beyond the 300 dragged.
    auto& view = MakeView<platform::ScrollRect>(6);
    view.vertical = false;
    platform::Time::SetScale(0.f);
    // Five frames of 60 units each, so the finger is still moving fast when it lifts.
    Drag({1200, 540}, {900, 540}, 5);
    const float released = view.content->AnchoredPosition().x;
    Step(5);
    const float coasting = view.content->AnchoredPosition().x;
    EXPECT_LT(coasting, released - 50.f);
    StepSeconds(5.f);
    EXPECT_EQ(view.Velocity(), Vec2(0.f));
    const float stopped = view.content->AnchoredPosition().x;
    EXPECT_LT(stopped, coasting);
    // Once the velocity is zero, further frames must not creep.
    Step(10);
    EXPECT_EQ(view.content->AnchoredPosition().x, stopped);
}

TEST_F(ScrollTest, AButtonInTheContentClicksOnATapButNotAfterADragNorOutsideTheWindow) {
    auto& view = MakeView<platform::ScrollRect>(3);
    int clicks = 0;
    for (size_t page = 0; page < 2; ++page) {
        view.content->Node().Child(page).Add<platform::Button>().onClick.Add([&] { ++clicks; });
    }
    Tap({960, 540});
    // By its place the second page does reach from x 1260 to 1860, so only the window's edge keeps
    // this tap from clicking.
    Tap({1500, 540});  // the second page, beyond the window's edge
    // The page travels with the finger, which therefore lifts over the same button. The click is
    // dropped because the touch became a drag.
    Drag({960, 540}, {900, 540});
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(view.content->AnchoredPosition().x, 0.f);
}

TEST_F(ScrollTest, AScrollbarAndItsViewMoveEachOther) {
    auto& view = MakeView<platform::ScrollRect>(5);
    // A sibling of the window, not a child, so its centre is in canvas units. It lies just below
    // the window and is as wide, from x 660 to 1260.
    auto& bar = MakeRect(*view.Node().Parent(), "Bar", {960, 320}, {600, 20}).Node().Add<platform::Scrollbar>();
    bar.handle = &MakeImage(bar.Node(), "Handle", {0, 0}, {0, 0}).GetRectTransform();
    bar.SetHandleSize(0.2f);
    std::vector<float> values;
    bar.onValueChanged.Add([&](float value) { values.push_back(value); });
    // The listener is already in place, so the exact list below also shows that joining the two
    // reports no value.
    view.SetScrollbar(platform::ScrollAxis::Horizontal, &bar);

    bar.SetValue(0.5f);
    EXPECT_EQ(view.content->AnchoredPosition(), Vec2(-1200, 0));
    // A handle of 0.2 is 120 wide and leaves 480 of the track free; half of that is 240.
    EXPECT_NEAR(bar.handle->ScreenCorners()[0].x, 660.f + 240.f, 0.01f);

    view.SetHorizontalPosition(0.75f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.75f);
    // One entry for each change: the bar and the view do not echo each other's moves.
    EXPECT_EQ(values, (std::vector<float>{0.5f, 0.75f}));

    // Dragging the handle over the whole free length of the track takes the bar from one end to the other.
    bar.SetValue(0.f);
    // At value 0 the handle spans 660 to 780, so the finger lands on its middle.
    Drag({720, 320}, {720 + 480, 320});
    EXPECT_FLOAT_EQ(bar.Value(), 1.f);
    EXPECT_EQ(view.content->AnchoredPosition(), Vec2(-2400, 0));
}

TEST_F(ScrollTest, PagesSnapOnReleaseAndTellWhenThePageChanges) {
    auto& view = MakeView<platform::PageScrollView>(3);
    std::vector<int> pages;
    view.onPageChanged.Add([&](int page) { pages.push_back(page); });
    ASSERT_EQ(view.PageCount(), 3);

    Drag({1100, 540}, {860, 540});  // 40% of a page
    StepSeconds(1.f);
    EXPECT_EQ(view.CurrentPage(), 1);
    EXPECT_EQ(view.content->AnchoredPosition(), Vec2(-600, 0));

    // 2 units a frame here against 30 a frame in the flick below; only the speed differs.
    Drag({1100, 540}, {1040, 540}, 30);  // a slow 10% settles back
    StepSeconds(1.f);
    EXPECT_EQ(view.content->AnchoredPosition(), Vec2(-600, 0));

    Drag({1100, 540}, {1040, 540}, 2);  // a flick of the same length turns the page
    StepSeconds(1.f);
    EXPECT_EQ(view.CurrentPage(), 2);
    EXPECT_EQ(view.content->AnchoredPosition(), Vec2(-1200, 0));

    Drag({700, 540}, {1900, 540}, 2);  // past the first page, it stops there
    StepSeconds(1.f);
    EXPECT_EQ(view.CurrentPage(), 0);
    // The drag that settled back reported nothing, and neither did page 1 when the last drag
    // passed over it.
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 0}));

    // Without animation the content is in place at once, with no frame in between, and the change
    // is still reported.
    view.SetPage(2, false);
    EXPECT_EQ(view.content->AnchoredPosition(), Vec2(-1200, 0));
    EXPECT_EQ(pages.back(), 2);
}

TEST_F(ScrollTest, TheThumbStickAppearsUnderTheThumbAndAnswersItsReach) {
    auto& canvas = MakeCanvas();
    // Covers the left half of the screen from its bottom left corner, so positions inside it equal
    // screen pixels.
    auto& area = MakeImage(canvas.Node(), "MoveArea", {480, 540}, {960, 1080});
    area.color = platform::colors::kClear;
    auto& stick = area.Node().Add<platform::Joystick>();
    stick.radius = 120.f;
    stick.background = &MakeRect(area.Node(), "Ring", {240, 240}, {240, 240});
    stick.handle = &MakeRect(stick.background->Node(), "Knob", {0, 0}, {80, 80});
    // `MakeRect` pins to the bottom left; with these anchors position (0, 0) is the ring's middle.
    stick.handle->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    const auto center = [](const platform::RectTransform& rect) {
        const auto corners = rect.ScreenCorners();
        return (corners[0] + corners[2]) / 2.f;
    };

    struct Reach {
        Vec2 thumb;
        Vec2 value;
    };
    // Offsets from the landing point (300, 300) divided by the radius: 60 / 120 = 0.5 and -50 /
    // 120 = -0.4167. (600, 600) is beyond the radius, so only its direction counts, at length 1.
    const Reach reaches[] = {
        {{360, 300}, {0.5f, 0}}, {{300, 420}, {0, 1}}, {{600, 600}, {0.7071f, 0.7071f}}, {{250, 300}, {-0.4167f, 0}}};
    Touch(1, TouchPhase::Began, {300, 300});
    EXPECT_EQ(center(*stick.background), Vec2(300, 300));
    for (const Reach& reach : reaches) {
        Touch(1, TouchPhase::Moved, reach.thumb);
        EXPECT_NEAR(stick.Value().x, reach.value.x, 1e-3f);
        EXPECT_NEAR(stick.Value().y, reach.value.y, 1e-3f);
    }
    // Depends on the last reach above, which is within the radius, so the knob sits right under
    // the thumb.
    EXPECT_NEAR(center(*stick.handle).x, 250.f, 0.01f);
    Touch(1, TouchPhase::Ended, {250, 300});
    EXPECT_EQ(stick.Value(), Vec2(0.f));
    // After the lift the ring goes back to where it was laid out.
    EXPECT_EQ(center(*stick.background), Vec2(240, 240));

    // A reset lets go of the thumb for good: it moves the stick no more until it lands again.
    Touch(1, TouchPhase::Began, {300, 300});
    Touch(1, TouchPhase::Moved, {400, 300});
    stick.Reset();
    EXPECT_EQ(stick.Value(), Vec2(0.f));
    Touch(1, TouchPhase::Moved, {420, 300});
    EXPECT_EQ(stick.Value(), Vec2(0.f));
    Touch(1, TouchPhase::Ended, {420, 300});

    Touch(2, TouchPhase::Began, {1400, 300});  // beyond the area
    Touch(2, TouchPhase::Moved, {1500, 300});
    EXPECT_EQ(stick.Value(), Vec2(0.f));
}

TEST_F(ScrollTest, TheLookAreaGathersItsFirstFingersMovementAsAShareOfTheScreen) {
    auto& canvas = MakeCanvas();
    auto& area = MakeImage(canvas.Node(), "LookArea", {1440, 540}, {960, 1080}).Node().Add<platform::LookArea>();
    Touch(0, TouchPhase::Began, {1500, 500});
    Touch(3, TouchPhase::Began, {1700, 500});
    // The second finger's movement must not show up in the sum.
    Touch(3, TouchPhase::Moved, {1800, 600});
    Touch(0, TouchPhase::Moved, {1548, 527});
    Touch(0, TouchPhase::Moved, {1596, 554});
    // Two moves of (48, 27) add up to 96 / 1920 = 0.05 across and 54 / 1080 = 0.05 up.
    const Vec2 delta = area.TakeDelta();
    EXPECT_NEAR(delta.x, 0.05f, 1e-5f);
    EXPECT_NEAR(delta.y, 0.05f, 1e-5f);
    // Taking the movement empties it, so nothing is counted twice.
    EXPECT_EQ(area.TakeDelta(), Vec2(0.f));
}

}  // namespace
}  // namespace test
