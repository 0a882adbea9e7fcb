#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/widgets/WidgetFixture.h"

namespace test {
namespace {

using platform::Vec2;

class LayoutTest : public WidgetTest {};

void ExpectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_F(LayoutTest, AnchorsPivotAndOffsetPlaceTheRectangleInItsParent) {
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Vec2 bottomLeft, topRight;  // screen pixels
    };
    const Case cases[] = {
        // A fixed box at the middle of the screen.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {860, 490}, {1060, 590}},
        // Pinned to the top right corner by its own top right.
        {{1, 1}, {1, 1}, {1, 1}, {-20, -10}, {300, 50}, {1600, 1020}, {1900, 1070}},
        // Stretched over the whole width, 40 units high at the bottom, with margins of 10.
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-20, 40}, {10, 10}, {1910, 50}},
        // Stretched both ways: the size delta shrinks it on every side.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100}, {50, 50}, {1870, 1030}},
    };
    auto& canvas = MakeCanvas();
    for (const Case& c : cases) {
        auto& rect = canvas.Node().CreateChild("Box").Add<platform::RectTransform>();
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.position);
        const auto corners = rect.ScreenCorners();
        ExpectNear(corners[0], c.bottomLeft);
        ExpectNear(corners[2], c.topRight);
    }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentsSizeScaleAndTurn) {
    auto& canvas = MakeCanvas();
    auto& panel = MakeRect(canvas.Node(), "Panel", {960, 540}, {400, 200});
    auto& fill = panel.Node().CreateChild("Fill").Add<platform::RectTransform>();
    fill.SetAnchors({0, 0}, {0.5f, 1});
    fill.SetSizeDelta({0, 0});
    ExpectNear(fill.ScreenCorners()[0], {760, 440});
    ExpectNear(fill.ScreenCorners()[2], {960, 640});

    panel.SetSizeDelta({800, 200});
    ExpectNear(fill.ScreenCorners()[0], {560, 440});
    ExpectNear(fill.Size(), {400, 200});

    panel.Node().SetLocalScale({0.5f, 0.5f, 1});
    ExpectNear(fill.ScreenCorners()[0], {760, 490});

    // A quarter turn counter-clockwise about the panel's middle takes the fill's bottom left corner to the bottom
    // right.
    panel.Node().SetLocalScale({1, 1, 1});
    panel.Node().SetLocalRotation(platform::Euler(0, 0, 90));
    ExpectNear(fill.ScreenCorners()[0], {1060, 140});
}

TEST_F(LayoutTest, MovingTheObjectMovesTheAnchoredPosition) {
    auto& canvas = MakeCanvas();
    auto& box = MakeRect(canvas.Node(), "Box", {100, 100}, {50, 50});
    box.Node().SetPosition(box.Node().Position() + platform::Vec3(30, -20, 0));
    ExpectNear(box.AnchoredPosition(), {130, 80});
    Step();
    ExpectNear(box.ScreenCorners()[0], {105, 55});
}

TEST_F(LayoutTest, TheCanvasHoldsTheReferenceLayoutFromFourThirdsToTwentyOneNinths) {
    struct Case {
        platform::Vec2i screen;
        float matchHeight;
        Vec2 canvasSize;
    };
    const Case cases[] = {
        {{3840, 2160}, 0.5f, {1920, 1080}},  // the reference shape at twice the pixels
        {{1920, 1080}, 0.f, {1920, 1080}},
        {{1440, 1080}, 0.f, {1920, 1440}},  // 4:3 matching the width keeps every unit across
        {{2520, 1080}, 1.f, {2520, 1080}},  // 21:9 matching the height keeps every unit up
        {{1440, 1080}, 0.5f, {1662.77f, 1247.08f}},
    };
    auto& canvas = MakeCanvas();
    auto& corner = canvas.Node().CreateChild("TopRight").Add<platform::RectTransform>();
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({100, 100});
    for (const Case& c : cases) {
        SetScreen(c.screen);
        canvas.matchHeight = c.matchHeight;
        ExpectNear(canvas.Size(), c.canvasSize);
        // Whatever the shape, a widget pinned to a corner stays in that corner, at the canvas's scale.
        ExpectNear(corner.ScreenCorners()[2], Vec2(c.screen));
        ExpectNear(corner.ScreenCorners()[2] - corner.ScreenCorners()[0], Vec2(100 * canvas.ScaleFactor()));
    }
}

}  // namespace
}  // namespace test
