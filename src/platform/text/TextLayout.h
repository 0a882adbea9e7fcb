#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Image.h"

namespace platform {

/// Where a block of text sits in its box.
enum class TextAnchor : uint8_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

/// How text is set, with sizes in canvas units.
struct TextStyle {
    float fontSize = 40.f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Breaks lines that are wider than the box, between words and between Chinese characters.
    bool wrap = true;
    /// Leaves out the lines that do not fit the box's height; otherwise they run over its edge.
    bool truncate = false;
    /// Reads <size=N>, <color=#rrggbb> and <b> with their closing tags; other text in angle brackets is shown.
    bool richText = true;
    /// A share of the face's own line height.
    float lineSpacing = 1.f;
    /// Takes the largest whole size from `minSize` to `maxSize` at which the text fits its box, in place of `fontSize`.
    bool bestFit = false;
    float minSize = 10.f;
    float maxSize = 40.f;
    /// The outline round each letter; none at 0.
    float outlineWidth = 0.f;
    Color outlineColor = colors::kBlack;

    bool operator==(const TextStyle&) const = default;
};

/// A character placed in a box, in pixels from the box's bottom left, y up.
struct PlacedGlyph {
    char32_t character = 0;
    int pixelSize = 0;
    Vec2 pen;  ///< On the baseline, where the character starts.
    Color color;
};

/// Text set into lines and placed in a box of pixels, drawn at its final pixel size.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0.f;  ///< In canvas units; the size chosen by a best fit.
    int lineCount = 0;
    Vec2 extent;  ///< Pixels: the widest line and the height of all lines.
    int outlinePixels = 0;

    /// Sets `text` (UTF-8) in a box of `boxPixels` at `pixelsPerUnit` screen pixels per canvas unit.
    static TextLayout Make(std::string_view text, const TextStyle& style, const Color& color, const Vec2& boxPixels,
                           float pixelsPerUnit);
    /// Draws the layout over `image`, whose bottom left is the box's, outlines first.
    void DrawInto(Image& image, const Color& outlineColor) const;
};

}  // namespace platform
