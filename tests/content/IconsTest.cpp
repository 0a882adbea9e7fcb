/*
 * Draws models into small images with `DrawFlatIcon` and checks single pixels or counts of pixels,
 * since exact pictures would break with any change to a model. The first test uses two boxes whose
 * place in the picture can be worked out by hand, the next ones the demo models. The last test
 * shows that `MakeIcon`, with no graphics device open, gives the same pixels as the flat drawing.
 */
#include <gtest/gtest.h>

#include "content/kit/Icons.h"
#include "platform/scene/GameObject.h"
#include "support/WorldTest.h"

namespace {

using content::Asset;
using content::IconView;
using content::Model;
using platform::Image;

TEST(IconsTest, AFlatIconFitsTheModelAndHidesWhatLiesBehind) {
    // A small red box in front of a wide blue one, seen from the front.
    const Model model = Model::Parse(Asset::Parse(R"({"parts": [
        {"name": "Back", "size": [4, 2, 1], "at": [0, 0, 2], "color": "#0000ff"},
        {"name": "Front", "size": [1, 1, 1], "color": "#ff0000"}]})",
                                                  "models/test.json"));
    // With no margin, the 4 by 2 back box fills the 40 by 20 picture at ten pixels a unit. The 1
    // unit front box then covers columns 15 to 25, so column 20 hits it and column 3 shows only
    // the back one. At yaw 0 the view runs along +z, which makes the box at z 0 the nearer.
    const IconView view{.size = {40, 20}, .yaw = 0.f, .pitch = 0.f, .margin = 0.f};
    const Image icon = content::DrawFlatIcon(model, view);
    ASSERT_EQ(icon.width, 40);
    const auto middle = icon.Pixel(20, 10), side = icon.Pixel(3, 10);
    EXPECT_GT(middle.r, 0.3f);
    EXPECT_EQ(middle.b, 0.f) << "the front box hides the back one";
    EXPECT_GT(side.b, 0.3f);
    EXPECT_EQ(side.r, 0.f);
    EXPECT_EQ(icon.Pixel(0, 0).a, 1.f) << "the wide box fills the width";
    // Light from the upper left: the two boxes' faces toward the camera are lit alike.
    EXPECT_NEAR(middle.r, side.b, 0.02f);
}

TEST(IconsTest, TheDemoBodysIconShowsItsFaceAndLeavesTheCornersClear) {
    const Image icon =
        content::DrawFlatIcon(Model::Load("demo/body.json"), {.size = {128, 128}, .yaw = 180.f, .pitch = 0.f});
    // The body is turned by 180 degrees because its front faces +z, toward which the view at yaw 0
    // would look from behind.
    EXPECT_EQ(icon.Pixel(0, 0).a, 0.f);
    EXPECT_EQ(icon.Pixel(127, 127).a, 0.f);
    // The head's front, near the top, is the face: skin with dark eyes.
    int dark = 0, skin = 0;
    // A window of 32 by 20 pixels around the middle column, 640 in all, of which more than 150
    // must be skin.
    for (int x = 48; x < 80; ++x) {
        for (int y = 12; y < 32; ++y) {
            const auto pixel = icon.Pixel(x, y);
            // Adds 1 where the condition holds. The alpha test keeps uncovered pixels from
            // counting as dark.
            dark += pixel.a > 0.f && pixel.r < 0.15f;
            skin += pixel.r > 0.5f && pixel.g > 0.35f && pixel.b < pixel.g;
        }
    }
    EXPECT_GE(dark, 4) << "the pupils";
    EXPECT_GT(skin, 150);
    // The legs stand apart, half a unit above the ground.
    EXPECT_EQ(icon.Pixel(64, 104).a, 0.f);
    // Ten pixels to either side of the middle column, where the gap between the legs was just
    // checked.
    EXPECT_GT(icon.Pixel(54, 104).a, 0.f);
    EXPECT_GT(icon.Pixel(74, 104).a, 0.f);
}

TEST(IconsTest, TheDemoGunAndHatDrawInTheirColours) {
    struct Case {
        const char* path;
        platform::Color main;
    };
    for (const Case& c :
         {Case{"demo/gun.json", platform::Rgb(0xff7a1a)}, Case{"demo/hat.json", platform::Rgb(0x2b2140)}}) {
        const Image icon = content::DrawFlatIcon(Model::Load(c.path), {.size = {64, 64}, .yaw = 90.f});
        int near = 0, covered = 0;
        for (int y = 0; y < icon.height; ++y) {
            for (int x = 0; x < icon.width; ++x) {
                const auto pixel = icon.Pixel(x, y);
                covered += pixel.a > 0.f;
                // Shading only darkens or keeps a colour, so its hue stays.
                const platform::Vec3 hue = platform::Normalize(platform::Vec3(pixel));
                // Normalizing takes the brightness out: (1, 0.5, 0.1) and its half-lit form (0.5,
                // 0.25, 0.05) give the same direction.
                near += pixel.a > 0.f && glm::length(hue - platform::Normalize(platform::Vec3(c.main))) < 0.05f;
            }
        }
        // Guards the next check, which would mean little for a picture with hardly any pixels
        // covered. A third is enough there, as a model may have parts of other colours.
        EXPECT_GT(covered, 400) << c.path;
        EXPECT_GT(near, covered / 3) << c.path;
    }
}

class IconsWithoutADeviceTest : public test::WorldTest {};

TEST_F(IconsWithoutADeviceTest, AnIconIsTheFlatDrawingAndLeavesTheSceneAsItWas) {
    const Model body = Model::Load("demo/body.json");
    const size_t objects = platform::GameObject::Count();
    const auto icon = content::MakeIcon(body, {.size = {48, 32}});
    // Both views leave all but the size at the defaults, so the bytes must match exactly.
    EXPECT_EQ(icon->Pixels().rgba, content::DrawFlatIcon(body, {.size = {48, 32}}).rgba);
    EXPECT_EQ(icon->Width(), 48);
    Step(2);
    // Anything `MakeIcon` had put in the scene and left there would still be counted after the two
    // steps.
    EXPECT_EQ(platform::GameObject::Count(), objects);
}

}  // namespace
