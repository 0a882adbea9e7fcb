/*
 * Draws widgets through an offscreen graphics device and reads the finished frame back to check
 * the colours of single pixels. Each test builds a canvas, steps one frame and then samples points
 * well inside the areas that should or should not be painted. On the screen canvases one unit is
 * one pixel, so the expected edges can be worked out from the positions and sizes given. Points
 * are counted from the bottom left, as the widgets are, and turned over when the image is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/OffscreenDevice.h"
#include "platform/render/RenderTest.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetFixture.h"

namespace test {
namespace {

using platform::Color;
using platform::FillMethod;
using platform::FillOrigin;
using platform::Vec2;

// The middle is (100, 60), where many of the widgets below are placed.
constexpr platform::Vec2i kScreen{200, 120};

/// Widgets drawn by the real graphics device on a small screen, one canvas unit to the pixel.
class DrawTest : public WidgetTest {
protected:
    // The device and the widgets' screen must have the same size, or the sampled points would not
    // match the layout.
    DrawTest() : device(OpenOffscreenDevice(kScreen)) { SetScreen(kScreen); }

    platform::Canvas& MakeSmallCanvas() {
        auto& canvas = MakeCanvas();
        // A reference size equal to the screen keeps the canvas at a scale of one.
        canvas.referenceSize = Vec2(kScreen);
        return canvas;
    }

    /// Draws a frame and answers the colour at a point in pixels from the bottom left.
    platform::Image Frame() {
        // The step has to come first: it draws the frame that is then read back.
        Step();
        return device->ReadFrame();
    }

    static Color At(const platform::Image& frame, const Vec2& point) {
        // Image rows count from the top, so a point with y 0 is read from row 119 of a 120-pixel
        // frame. Fractions are cut off, which picks the pixel that holds the point.
        return frame.Pixel(int(point.x), frame.height - 1 - int(point.y));
    }

    // Looks at red alone, so white counts as lit, but pure green or blue would not.
    static bool IsLit(const platform::Image& frame, const Vec2& point) { return At(frame, point).r > 0.5f; }

    /// A texture of `size` pixels: `edge` within `border` pixels of its sides and `middle` inside.
    static platform::SpritePtr FramedSprite(int size, int border, const Color& edge, const Color& middle) {
        platform::Image pixels(size, size, middle);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // The smallest of the four distances tells how far a pixel is from the nearest
                // side. With a size of 30 and a border of 10, pixels 10 to 19 both ways form the
                // middle.
                if (std::min({x, y, size - 1 - x, size - 1 - y}) < border) pixels.SetPixel(x, y, edge);
            }
        }
        // Nearest filtering keeps the line between the two colours sharp when the sprite is
        // enlarged, so points near it do not read as a mixture.
        auto texture = std::make_shared<platform::Texture>(std::move(pixels), platform::TextureFilter::Nearest,
                                                           platform::TextureWrap::Clamp, false);
        return std::make_shared<platform::Sprite>(platform::Sprite{texture, {}, platform::Vec4(float(border))});
    }

    // Owned by the fixture and, as a member of the derived class, destroyed before the base class
    // takes its own parts down.
    std::unique_ptr<platform::Graphics> device;
};

TEST_F(DrawTest, FilledImagesShowTheirShareFromTheirOrigin) {
    struct Case {
        const char* what;
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        std::vector<Vec2> lit, dark;  // offsets from the image's middle
    };
    // The image covers x 50 to 150 and y 10 to 110. A quarter from the left therefore ends at x
    // 75: the offset -40 lies at 60 and is lit, -15 lies at 85 and is dark. Five eighths clockwise
    // from the top is 225 degrees: (-8, -30) lies at about 195 and is lit, (-30, -8) at about 255
    // and is dark.
    const Case cases[] = {
        {"a quarter from the left",
         FillMethod::Horizontal,
         FillOrigin::Left,
         true,
         0.25f,
         {{-40, 0}},
         {{-15, 0}, {30, 0}}},
        {"a quarter from the right",
         FillMethod::Horizontal,
         FillOrigin::Right,
         true,
         0.25f,
         {{40, 0}},
         {{15, 0}, {-30, 0}}},
        {"half from the top", FillMethod::Vertical, FillOrigin::Top, true, 0.5f, {{0, 20}}, {{0, -20}}},
        {"a quarter clockwise from the bottom",
         FillMethod::Radial360,
         FillOrigin::Bottom,
         true,
         0.25f,
         {{-20, -20}},
         {{20, -20}, {-20, 20}, {20, 20}}},
        {"half anticlockwise from the top",
         FillMethod::Radial360,
         FillOrigin::Top,
         false,
         0.5f,
         {{-20, -20}, {-20, 20}},
         {{20, 20}, {20, -20}}},
        {"five eighths clockwise from the top",
         FillMethod::Radial360,
         FillOrigin::Top,
         true,
         0.625f,
         {{20, 20}, {20, -20}, {-8, -30}},
         {{-30, -8}, {-20, 20}}},
        {"none", FillMethod::Radial360, FillOrigin::Top, true, 0.f, {}, {{20, 20}, {-20, -20}}},
    };
    auto& canvas = MakeSmallCanvas();
    // One image serves all cases, so each case sets every fill property and nothing carries over
    // from the one before.
    auto& image = MakeImage(canvas.Node(), "Bar", {100, 60}, {100, 100});
    image.type = platform::ImageType::Filled;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.SetFillAmount(c.amount);
        const platform::Image frame = Frame();
        for (const Vec2& offset : c.lit)
            EXPECT_TRUE(IsLit(frame, Vec2(100, 60) + offset)) << offset.x << "," << offset.y;
        for (const Vec2& offset : c.dark)
            EXPECT_FALSE(IsLit(frame, Vec2(100, 60) + offset)) << offset.x << "," << offset.y;
    }
}

TEST_F(DrawTest, SpritesAreSlicedStretchedOrKeptInShape) {
    const Color red = platform::colors::kRed, green = platform::colors::kGreen;
    auto& canvas = MakeSmallCanvas();
    auto& panel = MakeImage(canvas.Node(), "Panel", {100, 60}, {160, 60});  // x 20 to 180, y 30 to 90
    panel.sprite = FramedSprite(30, 10, red, green);
    panel.type = platform::ImageType::Sliced;
    // Sliced, the border keeps its 10 pixels: red from x 20 to 30 and 170 to 180, and from y 30 to
    // 40 at the bottom. Points 5 pixels to either side of such an edge tell the two colours apart.
    platform::Image frame = Frame();
    EXPECT_THAT(At(frame, {25, 60}), LooksLike(red));
    EXPECT_THAT(At(frame, {35, 60}), LooksLike(green));
    EXPECT_THAT(At(frame, {175, 60}), LooksLike(red));
    EXPECT_THAT(At(frame, {100, 35}), LooksLike(red));
    EXPECT_THAT(At(frame, {100, 45}), LooksLike(green));
    EXPECT_THAT(At(frame, {10, 60}), LooksLike(platform::colors::kBlack));

    // Stretched whole, the same sprite's border grows with the panel.
    panel.type = platform::ImageType::Simple;
    frame = Frame();
    // The border is now a third of the width, about 53 pixels, and reaches x 73, so the point that
    // was green is red.
    EXPECT_THAT(At(frame, {35, 60}), LooksLike(red));

    // Kept in shape, it is as large as fits, in the middle.
    panel.preserveAspect = true;
    frame = Frame();
    // The square sprite fits the height of 60 and spans x 70 to 130 with borders of 20 pixels. So
    // 65 is outside it, though still in the panel, and 75 is on the border.
    EXPECT_THAT(At(frame, {65, 60}), LooksLike(platform::colors::kBlack));
    EXPECT_THAT(At(frame, {75, 60}), LooksLike(red));
    EXPECT_THAT(At(frame, {100, 60}), LooksLike(green));

    panel.SetNativeSize();
    // The native size is that of the texture, 30 by 30, and replaces the panel's 160 by 60.
    EXPECT_EQ(panel.GetRectTransform().Size(), Vec2(30, 30));
}

TEST_F(DrawTest, AWindowCutsItsContentOffAtItsEdges) {
    auto& canvas = MakeSmallCanvas();
    auto& window = MakeRect(canvas.Node(), "Window", {100, 60}, {60, 40});
    window.Node().Add<platform::RectMask>();
    // Placed from the window's lower left corner, the content is centred on the window and large
    // enough to cover the whole screen. Whatever is dark is therefore cut off by the mask, which
    // leaves x 70 to 130 and y 40 to 80.
    MakeImage(window.Node(), "Content", {30, 20}, {200, 200});
    const platform::Image frame = Frame();
    EXPECT_TRUE(IsLit(frame, {75, 45}));
    EXPECT_TRUE(IsLit(frame, {125, 75}));
    EXPECT_FALSE(IsLit(frame, {65, 60}));
    EXPECT_FALSE(IsLit(frame, {100, 85}));
}

TEST_F(DrawTest, LaterSiblingsAndHigherCanvasesDrawOnTopAndGroupsFade) {
    auto& canvas = MakeSmallCanvas();
    // Along x the three images cover 20 to 100, 60 to 140 and 110 to 150, so there are places
    // where each is seen alone and places where two overlap.
    auto& back = MakeImage(canvas.Node(), "Back", {60, 60}, {80, 80});
    back.color = platform::colors::kRed;
    auto& front = MakeImage(canvas.Node(), "Front", {100, 60}, {80, 80});
    front.color = platform::colors::kGreen;
    auto& top = MakeCanvas("Top", 1);
    top.referenceSize = Vec2(kScreen);
    auto& over = MakeImage(top.Node(), "Over", {130, 60}, {40, 40});
    over.color = platform::colors::kWhite;
    top.Node().Add<platform::CanvasGroup>().alpha = 0.5f;

    platform::Image frame = Frame();
    EXPECT_THAT(At(frame, {40, 60}), LooksLike(platform::colors::kRed));
    EXPECT_THAT(At(frame, {80, 60}), LooksLike(platform::colors::kGreen));
    // White at half strength over green gives (0.5, 1, 0.5), and over the black background an even
    // grey.
    EXPECT_THAT(At(frame, {120, 60}), LooksLike(Color(0.5f, 1.f, 0.5f, 1.f)));
    EXPECT_THAT(At(frame, {145, 60}), LooksLike(Color(0.5f, 0.5f, 0.5f, 1.f)));

    // Being the last sibling, the red image is now drawn after the green one and wins where they
    // overlap.
    back.Node().SetAsLastSibling();
    frame = Frame();
    EXPECT_THAT(At(frame, {80, 60}), LooksLike(platform::colors::kRed));
}

TEST_F(DrawTest, ARawImageShowsThePartOfItsTextureInItsUvRectangle) {
    platform::Image pixels(2, 1);
    pixels.SetPixel(0, 0, platform::colors::kRed);
    pixels.SetPixel(1, 0, platform::Rgb(0x0000ff));
    auto& canvas = MakeSmallCanvas();
    auto& raw = MakeRect(canvas.Node(), "Picture", {100, 60}, {100, 100}).Node().Add<platform::RawImage>();
    raw.texture = std::make_shared<platform::Texture>(std::move(pixels), platform::TextureFilter::Nearest);
    // The first pair is the corner and the second the size, so this is the right half of the
    // texture, the blue pixel. With the whole texture shown, the point at x 60 would be red.
    raw.uvRect = {{0.5f, 0.f}, {0.5f, 1.f}};
    const platform::Image frame = Frame();
    EXPECT_THAT(At(frame, {60, 60}), LooksLike(platform::Rgb(0x0000ff)));
    EXPECT_THAT(At(frame, {140, 60}), LooksLike(platform::Rgb(0x0000ff)));
}

TEST_F(DrawTest, ALabelDrawsItsTextWithItsOutlineInsideItsRectangle) {
    auto& canvas = MakeSmallCanvas();
    auto& label = MakeRect(canvas.Node(), "Label", {100, 60}, {180, 60}).Node().Add<platform::Text>();
    label.SetText("<size=30>收集字母</size> <color=#00ff00>AB</color>");
    label.color = platform::colors::kWhite;
    label.style.fontSize = 24.f;
    label.style.alignment = platform::TextAnchor::MiddleCenter;
    label.style.outlineWidth = 2.f;
    label.style.outlineColor = platform::colors::kRed;
    const platform::Image frame = Frame();
    // The three colours tell the parts of the label apart: white is the label's own colour, green
    // comes from the tag in the text and red from the outline.
    int white = 0, green = 0, red = 0, outside = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const Color pixel = frame.Pixel(x, y);
            // The label's rectangle in pixels: 180 by 60 about (100, 60). Rows run from the top
            // here, but the rectangle is centred in the height, so the bounds are the same either
            // way up.
            const bool inside = x >= 10 && x < 190 && y >= 30 && y < 90;
            if (!inside) outside += pixel.r + pixel.g + pixel.b > 0.1f;
            white += pixel.r > 0.9f && pixel.g > 0.9f && pixel.b > 0.9f;
            green += pixel.g > 0.9f && pixel.r < 0.1f;
            red += pixel.r > 0.9f && pixel.g < 0.1f;
        }
    }
    // Lower bounds only, because the exact counts depend on the shapes of the glyphs and their
    // softened edges. Outside the rectangle not a single pixel may be painted.
    EXPECT_GT(white, 50);
    EXPECT_GT(green, 20);
    EXPECT_GT(red, 50);
    EXPECT_EQ(outside, 0);
}

TEST_F(DrawTest, AWorldCanvasIsAPlaneSeenThroughTheCamera) {
    auto& eye = platform::GameObject::Create("Eye").Add<platform::Camera>();
    eye.SetClear(platform::CameraClear::Color);
    eye.SetBackground(platform::colors::kBlack);
    auto& canvas = MakeCanvas("HealthBar");
    canvas.space = platform::CanvasSpace::World;
    canvas.worldSize = {100, 20};
    // This is the canvas's lower left corner, so the plane spans x -1 to 1 and y 1 to 1.4 at a
    // depth of 5.
    canvas.Node().SetPosition({-1, 1, 5});
    canvas.Node().SetLocalScale(platform::Vec3(0.02f));  // two world units by 0.4
    auto& bar = canvas.Node().CreateChild("Fill").Add<platform::RectTransform>();
    // Anchored to all corners with no extra size, the bar covers the whole canvas, and half a fill
    // ends at x 0 in the world.
    bar.SetAnchors({0, 0}, {1, 1});
    bar.SetSizeDelta({0, 0});
    auto& fill = bar.Node().Add<platform::SpriteImage>();
    fill.type = platform::ImageType::Filled;
    fill.SetFillAmount(0.5f);

    // Takes a point in the world to the pixel where the camera shows it, so the checks can be
    // written in world units.
    const auto seen = [&](const platform::Vec3& world) { return Vec2(eye.WorldToScreenPoint(world)); };
    const platform::Image frame = Frame();
    EXPECT_TRUE(IsLit(frame, seen({-0.5f, 1.2f, 5})));
    EXPECT_FALSE(IsLit(frame, seen({0.5f, 1.2f, 5})));   // beyond the fill
    EXPECT_FALSE(IsLit(frame, seen({-0.5f, 1.6f, 5})));  // above the plane
}

}  // namespace
}  // namespace test
