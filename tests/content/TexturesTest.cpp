/*
 * Draws pictures from JSON recipes and checks single pixels, whole buffers and error messages
 * against them. Draw parses recipe text and passes it to content::DrawTexture; the pixel cases use
 * small sizes and plain colours, so that the expected values can be worked out by hand. The last
 * cases run inside a world, because they depend on play's random generator and on the textures
 * that content::LoadTexture shares until the application restarts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/KitTestSupport.h"
#include "content/kit/ModelBuilder.h"
#include "content/kit/SynthSound.h"
#include "content/kit/Textures.h"
#include "platform/scene/Random.h"
#include "support/WorldTest.h"

namespace {

using content::Asset;
using content::DrawTexture;
using platform::Color;
using platform::Image;
using ::testing::HasSubstr;

Image Draw(const std::string& text) {
    return DrawTexture(Asset::Parse(text, "textures/test.json"));
}

// The distance between two colours by red, green and blue; alpha does not count. Black to white is
// the square root of 3, about 1.73.
float Difference(const Color& a, const Color& b) {
    return glm::length(platform::Vec3(a) - platform::Vec3(b));
}

/// The mean colour difference between two columns of the picture.
float ColumnDifference(const Image& image, int a, int b) {
    float sum = 0.f;
    for (int y = 0; y < image.height; ++y) sum += Difference(image.Pixel(a, y), image.Pixel(b, y));
    return sum / float(image.height);
}

TEST(TexturesTest, TheSameRecipeGivesTheSamePixelsAndTheSeedChangesThem) {
    const std::string recipe = R"({"size": 32, "seed": SEED, "layers": [{"draw": "noise"}, {"draw": "grass"}]})";
    const auto withSeed = [&](int seed) {
        std::string text = recipe;
        text.replace(text.find("SEED"), 4, std::to_string(seed));
        return Draw(text);
    };
    EXPECT_EQ(withSeed(3).rgba, withSeed(3).rgba);
    EXPECT_NE(withSeed(3).rgba, withSeed(4).rgba);
}

TEST(TexturesTest, BricksLieInCoursesOfMortarThatTileAcrossTheEdges) {
    // 4 courses of 2 bricks in a 64-pixel square: each course 16 high, each brick 32 wide, every other course shifted.
    const Image bricks = Draw(R"({"size": 64, "layers": [{"draw": "bricks", "colors": ["#ff0000"], "jitter": 0,
        "mortar": "#ffffff", "rows": 4, "columns": 2, "gap": 0.25}]})");
    // The first course has its joints at x = 0 and 32, so (16, 8) is the centre of a brick. The
    // second spans y 16 to 31 with its joints moved by 16, which puts x = 0 and 32 mid-brick. One
    // colour without jitter allows exact comparison.
    EXPECT_EQ(bricks.Pixel(16, 8), platform::Rgb(0xff0000)) << "the middle of the first brick";
    EXPECT_EQ(bricks.Pixel(16, 0), platform::Rgb(0xffffff)) << "mortar above it";
    EXPECT_EQ(bricks.Pixel(0, 8), platform::Rgb(0xffffff)) << "mortar at the joint of the first course";
    EXPECT_EQ(bricks.Pixel(0, 24), platform::Rgb(0xff0000)) << "the second course is shifted by half a brick";
    EXPECT_EQ(bricks.Pixel(32, 24), platform::Rgb(0xff0000));

    // The tiling patterns run on across the picture's edge as they run between neighbouring columns.
    for (const char* kind : {"noise", "grass", "planks", "bricks", "tiles"}) {
        const Image image = Draw(fmt::format(R"({{"size": 64, "seed": 2, "layers": [{{"draw": "{}"}}]}})", kind));
        float inside = 0.f;
        // A seam would show as a jump from the last column to the first. It is held against the
        // largest jump between neighbours inside the same picture, so coarse and smooth patterns
        // are judged alike.
        for (int x = 0; x + 1 < image.width; ++x) inside = std::max(inside, ColumnDifference(image, x, x + 1));
        EXPECT_LE(ColumnDifference(image, image.width - 1, 0), inside + 1e-3f) << kind;
    }
}

TEST(TexturesTest, AFaceHasEyesBrowsAndAnOpenMouthWithTeethOverTheSkin) {
    const Image face = Draw(R"({"size": 100, "layers": [{"draw": "fill", "color": "#f1c27d"}, {"draw": "face",
        "eyes": {"y": 0.4, "spacing": 0.4, "size": [0.2, 0.2], "pupilSize": 0.4, "white": "#ffffff",
                 "pupil": "#000000"},
        "brows": {"y": 0.2, "spacing": 0.4, "length": 0.2, "width": 0.06, "color": "#00ff00"},
        "mouth": {"y": 0.65, "width": 0.5, "height": 0.2, "shape": "open", "color": "#800000"},
        "teeth": {"count": 4, "size": 0.3, "color": "#0000ff"}}]})");
    // Positions are shares of the picture. Eyes 0.4 apart about the middle lie at x = 0.3 and 0.7.
    // Their half height is 0.1, so y = 0.33, 0.07 above the centre, is still within the white but
    // beyond the pupil. Features have different colours, so a pixel tells which one was drawn
    // there.
    const auto at = [&](float x, float y) { return face.Pixel(int(x * 100.f), int(y * 100.f)); };
    EXPECT_EQ(at(0.3f, 0.4f), platform::Rgb(0x000000)) << "the left pupil";
    EXPECT_EQ(at(0.7f, 0.4f), platform::Rgb(0x000000)) << "the right pupil";
    EXPECT_EQ(at(0.3f, 0.33f), platform::Rgb(0xffffff)) << "the white above a pupil";
    EXPECT_EQ(at(0.3f, 0.2f), platform::Rgb(0x00ff00)) << "a brow";
    EXPECT_EQ(at(0.45f, 0.67f), platform::Rgb(0x0000ff)) << "a tooth along the top of the mouth";
    EXPECT_EQ(at(0.5f, 0.78f), platform::Rgb(0x800000)) << "the mouth below the teeth";
    EXPECT_EQ(at(0.5f, 0.6f), platform::Rgb(0xf1c27d)) << "skin above the mouth, which opens downward";
    EXPECT_EQ(at(0.05f, 0.95f), platform::Rgb(0xf1c27d));
}

TEST(TexturesTest, GradientsStripesAndCheckersFollowTheirDirections) {
    // The odd height gives a true middle row: 50 of 0 to 100.
    const Image gradient = Draw(R"({"size": [4, 101], "layers": [{"draw": "gradient",
        "colors": ["#000000", "#ffffff"]}]})");
    EXPECT_LT(gradient.Pixel(0, 0).r, 0.01f);
    EXPECT_NEAR(gradient.Pixel(0, 50).r, 0.5f, 0.01f);
    EXPECT_GT(gradient.Pixel(0, 100).r, 0.99f);
    // Four stripes over 8 pixels are 2 wide and change along x: columns 0 and 1 are red, 2 and 3
    // blue, 4 and 5 red.
    const Image stripes = Draw(R"({"size": 8, "layers": [{"draw": "stripes", "count": 4, "direction": "across",
        "colors": ["#ff0000", "#0000ff"]}]})");
    EXPECT_EQ(stripes.Pixel(0, 7), platform::Rgb(0xff0000));
    EXPECT_EQ(stripes.Pixel(2, 0), platform::Rgb(0x0000ff));
    EXPECT_EQ(stripes.Pixel(4, 3), platform::Rgb(0xff0000));
    const Image checker = Draw(R"({"size": 4, "layers": [{"draw": "checker", "cells": 2},
        {"draw": "fill", "color": "#ff0000", "opacity": 0.5}]})");
    // Cells are 2 pixels wide. Under half-opaque red, white (1, 1, 1) becomes (1, 0.5, 0.5) and
    // black becomes (0.5, 0, 0).
    EXPECT_NEAR(checker.Pixel(0, 0).g, 0.5f, 0.01f) << "white under half-opaque red";
    EXPECT_NEAR(checker.Pixel(2, 0).g, 0.f, 0.01f);
    EXPECT_NEAR(checker.Pixel(2, 0).r, 0.5f, 0.01f);
}

TEST(TexturesTest, ErrorsNameTheFileThePlaceAndTheProblem) {
    // A member inside a layer is reported by its full path, so an unknown "colour" within the eyes
    // comes out as layers[0].eyes.colour.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"size": 0, "layers": [{"draw": "fill", "color": "#fff000"}]})", "textures/test.json: size must be whole"},
        {R"({"size": 8})", "textures/test.json: the file has no \"layers\""},
        {R"({"size": 8, "layers": [{"draw": "marble"}]})", "layers[0].draw \"marble\" is not one of the choices"},
        {R"({"size": 8, "layers": [{"draw": "fill", "color": "red"}]})", "layers[0].color \"red\" is not a colour"},
        {R"({"size": 8, "layers": [{"draw": "noise", "colors": ["#000000"]}]})", "layers[0].colors needs at least 2"},
        {R"({"size": 8, "layers": [{"draw": "face", "eyes": {"colour": "#000000"}}]})",
         "layers[0].eyes.colour is not a known member"},
        {R"({"size": 8, "layers": [{"draw": "face", "mouth": {"shape": "open"}, "teeth": {"count": 0}}]})",
         "layers[0].teeth.count must be 1 or more"},
        {R"({"size": 8, "layers": [{"draw": "bricks", "rows": 2.5}]})", "layers[0].rows must be whole numbers"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_THAT(test::AssetFailureOf([&] { Draw(text); }), HasSubstr(expected)) << text;
    }
}

class GeneratedContentTest : public test::WorldTest {};

TEST_F(GeneratedContentTest, MakingTexturesAndSoundsLeavesPlaysGeneratorAlone) {
    const float first = platform::Random().Value();
    // The comparison rests on a restart making play's generator give its first value again. Had
    // the texture or the noise drawn from that generator, the next value would be a later one.
    Restart();
    (void)DrawTexture(Asset::Load("demo/bricks.json"));
    (void)content::Synthesize(Asset::Parse(R"({"layers": [{"wave": "noise"}]})", "sounds/hiss.json"));
    EXPECT_EQ(platform::Random().Value(), first);
}

TEST_F(GeneratedContentTest, ATextureRecipeBecomesOneSharedTextureWithItsSampling) {
    const auto bricks = content::LoadTexture("demo/bricks.json");
    EXPECT_EQ(bricks, content::LoadTexture("demo/bricks.json"));
    EXPECT_EQ(bricks->Wrap(), platform::TextureWrap::Repeat);
    EXPECT_EQ(bricks->Filter(), platform::TextureFilter::Linear);
    EXPECT_EQ(bricks->Pixels().rgba, DrawTexture(Asset::Load("demo/bricks.json")).rgba);
    EXPECT_EQ(content::LoadTexture("demo/face.json")->Wrap(), platform::TextureWrap::Clamp);
    Restart();
    EXPECT_NE(content::LoadTexture("demo/bricks.json"), bricks) << "each application draws its own";
}

}  // namespace
