#pragma once

#include "platform/render/Image.h"

namespace platform {

/// One character drawn at one size.
struct Glyph {
    /// White with the coverage as opacity, or the colours of a colour icon; empty for a space.
    Image pixels;
    /// From the pen on the baseline to the top left of `pixels`, in pixels, y up.
    Vec2i bearing{0};
    /// How far the pen moves on, in pixels.
    float advance = 0.f;
    bool isColor = false;
};

/// Heights of a line of text at one size, in pixels.
struct LineMetrics {
    float ascender = 0.f;   ///< From the baseline up to the top of the tallest letters.
    float descender = 0.f;  ///< From the baseline down, as a positive number.
    float height = 0.f;     ///< From one baseline to the next.
};

/// The faces that the game's text is drawn in: one bold face, a fallback for Chinese, and colour icons for emoji,
/// tried in that order for each character. They are found through the system's font configuration.
class Fonts {
public:
    /// The character at `pixelSize`, drawn at that very size so that it stays crisp. Made once and kept.
    static const Glyph& Get(char32_t character, int pixelSize);
    /// How far the pen moves on after the character at `pixelSize`, as `Get` has it, without drawing the character:
    /// text fitted to a box tries many sizes, and only the one it settles on is drawn.
    static float Advance(char32_t character, int pixelSize);
    /// The character's shape grown by `radius` pixels all round, in white: the outline drawn under it.
    static const Glyph& Outline(char32_t character, int pixelSize, int radius);
    static LineMetrics Metrics(int pixelSize);
    /// Whether some face has the character; a missing one is drawn as the main face's empty box.
    static bool Has(char32_t character);
};

}  // namespace platform
