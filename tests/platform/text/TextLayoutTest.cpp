/*
 * Checks text layout both by its numbers and by the pixels it draws. Make turns a marked-up
 * string, a style, a box and a scale into placed glyphs; the tests read these directly or draw
 * them into an image of the box's size and measure the ink. Most expectations are relations, such
 * as a ring 4 pixels wider than its letter or a size three times another, so they do not hang on
 * the exact shapes of a face. Fonts is asked directly for bitmaps, advances and line heights.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/text/Fonts.h"
#include "platform/text/TextLayout.h"
#include "support/WorldTest.h"

namespace test {
namespace {

using platform::Color;
using platform::Image;
using platform::TextLayout;
using platform::TextStyle;
using platform::Vec2;

class TextLayoutTest : public WorldTest {
protected:
    // The image has the box's size in whole pixels, so a place in the box is the same place in the
    // image.
    static Image Draw(const TextLayout& layout, const Vec2& box, const Color& outline = platform::colors::kBlack) {
        Image image(int(box.x), int(box.y));
        layout.DrawInto(image, outline);
        return image;
    }

    /// The box round the pixels that are more than half opaque, as left, top, right and bottom (inclusive).
    static glm::ivec4 InkBox(const Image& image) {
        // Starts inside out, so that the first inked pixel sets all four sides. An image without
        // ink returns this start value, with right and bottom at -1.
        glm::ivec4 box{image.width, image.height, -1, -1};
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (image.Pixel(x, y).a <= 0.5f) continue;
                box = {std::min(box.x, x), std::min(box.y, y), std::max(box.z, x), std::max(box.w, y)};
            }
        }
        return box;
    }

    /// The lines' characters, top line first.
    static std::vector<std::u32string> Lines(const TextLayout& layout) {
        // Glyphs belong to one line when their baselines are exactly equal. Pen y grows upwards,
        // so the greatest baseline, sorted first, is the top line. Spaces have no glyph, which is
        // why "one two" reads as "onetwo".
        std::map<float, std::u32string, std::greater<>> byBaseline;
        for (const auto& glyph : layout.glyphs) byBaseline[glyph.pen.y] += glyph.character;
        std::vector<std::u32string> lines;
        for (const auto& [baseline, line] : byBaseline) lines.push_back(line);
        return lines;
    }
};

TEST_F(TextLayoutTest, MarkupSizesAndColoursItsRunsAndChineseComesFromTheFallbackFace) {
    TextStyle style;
    style.fontSize = 30.f;
    style.wrap = false;
    const Vec2 box(700, 100);
    const auto layout = TextLayout::Make("<size=40>收集字母</size> <color=yellow>AB</color>C<b></b>", style,
                                         platform::colors::kWhite, box, 1.f);
    // Four Chinese characters and A, B and C make seven; the space and the empty bold run add
    // none.
    ASSERT_EQ(layout.glyphs.size(), 7u);
    const Image image = Draw(layout, box);

    const Color yellow = platform::Rgb(0xffff00);
    const std::pair<int, Color> expected[] = {{40, platform::colors::kWhite},
                                              {40, platform::colors::kWhite},
                                              {40, platform::colors::kWhite},
                                              {40, platform::colors::kWhite},
                                              {30, yellow},
                                              {30, yellow},
                                              {30, platform::colors::kWhite}};
    std::vector<std::vector<uint8_t>> shapes;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        const auto& glyph = layout.glyphs[i];
        EXPECT_EQ(glyph.pixelSize, expected[i].first) << i;
        EXPECT_EQ(glyph.color, expected[i].second) << i;
        // The glyph's own columns hold solid ink of its colour.
        const int from = int(glyph.pen.x);
        // A glyph's columns run from its pen to the next glyph's pen, and those of the last one to
        // the image's edge.
        const int to = i + 1 < layout.glyphs.size() ? int(layout.glyphs[i + 1].pen.x) : image.width;
        int inked = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = from; x < to; ++x) {
                const Color pixel = image.Pixel(x, y);
                // Skips the soft edges, where the coverage is partial.
                if (pixel.a < 0.99f) continue;
                ++inked;
                // Blue tells the two colours apart: it is 0 in yellow and 1 in white.
                EXPECT_NEAR(pixel.b, expected[i].second.b, 0.01f) << i;
            }
        }
        EXPECT_GT(inked, 20) << i;
        shapes.push_back(platform::Fonts::Get(glyph.character, glyph.pixelSize).pixels.rgba);
    }
    // Four different shapes: a face without the characters would draw the same empty box four times.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(platform::Fonts::Has(layout.glyphs[i].character));
        for (size_t j = i + 1; j < 4; ++j) EXPECT_NE(shapes[i], shapes[j]);
    }
}

TEST_F(TextLayoutTest, AnOutlineRingsEachLetterInItsColour) {
    TextStyle style;
    style.fontSize = 80.f;
    style.alignment = platform::TextAnchor::MiddleCenter;
    const Vec2 box(200, 160);
    const Color red = platform::colors::kRed;
    const Image plain = Draw(TextLayout::Make("I", style, platform::colors::kWhite, box, 1.f), box);
    style.outlineWidth = 4.f;
    const auto layout = TextLayout::Make("I", style, platform::colors::kWhite, box, 1.f);
    EXPECT_EQ(layout.outlinePixels, 4);
    const Image outlined = Draw(layout, box, red);

    const glm::ivec4 stem = InkBox(plain);
    const glm::ivec4 ring = InkBox(outlined);
    // The ring reaches 4 pixels beyond the letter on either side. One pixel of play is left for
    // soft edges, which InkBox counts only above half opacity.
    EXPECT_NEAR(ring.x, stem.x - 4, 1);
    EXPECT_NEAR(ring.z, stem.z + 4, 1);
    const int middle = (stem.y + stem.w) / 2;
    // Two pixels left of the stem lies outside the letter but within the 4 pixel ring, so it is
    // clear without an outline and red with one.
    EXPECT_EQ(plain.Pixel(stem.x - 2, middle), platform::colors::kClear);
    EXPECT_EQ(outlined.Pixel(stem.x - 2, middle), red);
    EXPECT_EQ(outlined.Pixel(stem.z + 2, middle), red);
    EXPECT_EQ(outlined.Pixel((stem.x + stem.z) / 2, middle), platform::colors::kWhite);  // the letter lies on top
}

TEST_F(TextLayoutTest, AlignmentPutsTheTextInEachOfNinePlaces) {
    const Vec2 box(600, 400);
    for (int anchor = 0; anchor < 9; ++anchor) {
        SCOPED_TRACE(anchor);
        TextStyle style;
        style.fontSize = 60.f;
        style.alignment = platform::TextAnchor(anchor);
        const glm::ivec4 ink = InkBox(Draw(TextLayout::Make("Hi", style, platform::colors::kWhite, box, 1.f), box));
        // The anchors count from left to right and then from top to bottom. Anchor 5 gives column
        // 2 and row 1, so the ink should centre near x = 500 and y = 199.
        const int column = anchor % 3, row = anchor / 3;
        const float center = float(ink.x + ink.z) / 2.f, middle = float(ink.y + ink.w) / 2.f;
        EXPECT_NEAR(center, 100.f + 200.f * float(column), 75.f);
        EXPECT_NEAR(middle, 66.f + 133.f * float(row), 50.f);
        // The centres above have wide tolerances, since text at an edge does not sit in the middle
        // of its third. These checks pin the outer columns and rows to the box's edges.
        if (column == 0) {
            EXPECT_LT(ink.x, 10);
        }
        if (column == 2) {
            EXPECT_GT(ink.z, 590);
        }
        if (row == 0) {
            EXPECT_LT(ink.y, 25);
        }
        if (row == 2) {
            EXPECT_GT(ink.w, 375);
        }
    }
}

TEST_F(TextLayoutTest, LongTextWrapsBetweenWordsAndChineseBetweenCharacters) {
    TextStyle style;
    style.fontSize = 40.f;
    const Vec2 box(230, 400);
    const auto words = TextLayout::Make("one two three four five six", style, platform::colors::kWhite, box, 1.f);
    EXPECT_EQ(Lines(words), (std::vector<std::u32string>{U"onetwo", U"threefour", U"fivesix"}));
    EXPECT_LE(InkBox(Draw(words, box)).z, 229);

    const auto chinese = TextLayout::Make("收集字母收集字母", style, platform::colors::kWhite, {100, 400}, 1.f);
    // Two characters of about 40 pixels fit into a width of 100 and a third does not. There are no
    // spaces, so the break must fall between characters.
    EXPECT_EQ(Lines(chinese), (std::vector<std::u32string>{U"收集", U"字母", U"收集", U"字母"}));

    // Line spacing is a share of the face's line height.
    TextStyle spaced = style;
    spaced.lineSpacing = 2.f;
    const auto wide = TextLayout::Make("one two three four five six", spaced, platform::colors::kWhite, box, 1.f);
    ASSERT_EQ(wide.lineCount, 3);
    EXPECT_FLOAT_EQ(wide.extent.y, 2.f * words.extent.y);
    // The distance from the first baseline to the last doubles too, so the extra space lies
    // between the lines and not just in the extent.
    EXPECT_NEAR(wide.glyphs.front().pen.y - wide.glyphs.back().pen.y,
                2.f * (words.glyphs.front().pen.y - words.glyphs.back().pen.y), 2.f);

    style.truncate = true;
    const float lineHeight = platform::Fonts::Metrics(40).height;
    const auto cut =
        TextLayout::Make("one two three four five six", style, platform::colors::kWhite, {230, 2.5f * lineHeight}, 1.f);
    EXPECT_EQ(Lines(cut), (std::vector<std::u32string>{U"onetwo", U"threefour"}));
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    TextStyle style;
    style.bestFit = true;
    style.minSize = 10.f;
    style.maxSize = 200.f;
    for (const Vec2& box : {Vec2(300, 80), Vec2(600, 300)}) {
        const auto fitted = TextLayout::Make("Mission Accomplished", style, platform::colors::kWhite, box, 1.f);
        // A size above the minimum shows that the fit was found and is not just the lower bound.
        ASSERT_GT(fitted.fontSize, 10.f);
        EXPECT_LE(fitted.extent.x, box.x + 0.5f);
        EXPECT_LE(fitted.extent.y, box.y + 0.5f);
        TextStyle larger = style;
        larger.bestFit = false;
        // One size more must overflow in width or in height, which shows that no larger whole step
        // would have fitted.
        larger.fontSize = fitted.fontSize + 1.f;
        const auto tooLarge = TextLayout::Make("Mission Accomplished", larger, platform::colors::kWhite, box, 1.f);
        EXPECT_TRUE(tooLarge.extent.x > box.x + 0.5f || tooLarge.extent.y > box.y + 0.5f);
    }
}

TEST_F(TextLayoutTest, TextIsDrawnAtItsFinalPixelSize) {
    TextStyle style;
    style.fontSize = 30.f;
    const auto small = TextLayout::Make("I", style, platform::colors::kWhite, {100, 100}, 1.f);
    // The last argument scales the size before the glyph is drawn: 30 at a scale of 3 is drawn at
    // 90 pixels, not stretched from a bitmap of 30.
    const auto large = TextLayout::Make("I", style, platform::colors::kWhite, {300, 300}, 3.f);
    EXPECT_EQ(small.glyphs.at(0).pixelSize, 30);
    EXPECT_EQ(large.glyphs.at(0).pixelSize, 90);
    const glm::ivec4 thin = InkBox(Draw(small, {100, 100}));
    const glm::ivec4 thick = InkBox(Draw(large, {300, 300}));
    // The ink box includes both of its ends, so its height is bottom - top + 1.
    EXPECT_NEAR(thick.w - thick.y + 1, 3 * (thin.w - thin.y + 1), 3);
    EXPECT_NEAR(thick.z - thick.x + 1, 3 * (thin.z - thin.x + 1), 3);
}

TEST_F(TextLayoutTest, AnAdvanceMeasuredWithoutDrawingIsTheDrawnGlyphs) {
    // Of each face: the bold face, the Chinese fallback, the colour icons, and a character that none has.
    for (const char32_t character : {U'W', U'i', U' ', U'收', U'😀', U'\U0010FFFD'}) {
        for (const int pixels : {7, 31, 64}) {
            // Asked before Get draws the glyph and once more afterwards. All three answers must be
            // exactly equal, or text would be laid out differently once its glyphs had been drawn.
            const float measured = platform::Fonts::Advance(character, pixels);
            EXPECT_EQ(measured, platform::Fonts::Get(character, pixels).advance)
                << int(character) << " at " << pixels << " pixels";
            EXPECT_EQ(platform::Fonts::Advance(character, pixels), measured) << "once drawn";
        }
    }
}

TEST_F(TextLayoutTest, EmojiAreColourIconsScaledToTheText) {
    const platform::Glyph& smile = platform::Fonts::Get(U'😀', 32);
    EXPECT_TRUE(smile.isColor);
    EXPECT_NEAR(smile.pixels.height, 38, 6);
    bool isColourful = false;
    for (int y = 0; y < smile.pixels.height; ++y) {
        for (int x = 0; x < smile.pixels.width; ++x) {
            const Color pixel = smile.pixels.Pixel(x, y);
            // In white, grey or black pixels red equals blue, so only a truly coloured pixel
            // passes.
            isColourful |= pixel.a > 0.9f && pixel.r - pixel.b > 0.5f;  // the yellow face
        }
    }
    EXPECT_TRUE(isColourful);
}

}  // namespace
}  // namespace test
