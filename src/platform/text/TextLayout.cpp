/*
 * Turns marked-up UTF-8 text into glyph positions inside a pixel box, and can blend the result
 * into an image. `Make` works in stages: `Parse` gives each character a size and colour, `Set`
 * breaks the characters into lines that `Finish` measures, and then the lines are aligned and the
 * visible characters get their pens. A best fit repeats `Parse` and `Set` for each size it tries.
 * Layout needs only advances and line metrics; `DrawInto` is where glyph pixels are fetched.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/text/Fonts.h"

namespace platform {

namespace {
struct StyledCharacter {
    char32_t character = 0;
    float size = 0.f;  ///< Canvas units.
    Color color;
};

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// The names that markup may use in place of a number.
constexpr NamedColor kColorNames[] = {
    {"black", 0x000000}, {"blue", 0x0000ff},  {"cyan", 0x00ffff},    {"green", 0x008000},  {"grey", 0x808080},
    {"gray", 0x808080},  {"lime", 0x00ff00},  {"magenta", 0xff00ff}, {"orange", 0xffa500}, {"purple", 0x800080},
    {"red", 0xff0000},   {"white", 0xffffff}, {"yellow", 0xffff00},
};

// Names must match exactly, in lower case. An empty result makes `Parse` show the tag as plain
// text.
std::optional<Color> ColorFromMarkup(std::string_view value) {
    if (!value.empty() && value.front() == '#') return ParseColor(value);
    for (const NamedColor& named : kColorNames) {
        if (named.name == value) return Rgb(named.rgb);
    }
    return std::nullopt;
}

/// The next character of UTF-8 text; a broken sequence gives the replacement character.
char32_t NextCharacter(std::string_view text, size_t& at) {
    // Needs `at` below the text's size. At least one byte is consumed per call, so the loop in
    // `Parse` ends even on broken input.
    const auto lead = uint8_t(text[at++]);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xe ? 2 : (lead >> 3) == 0x1e ? 3 : -1;
    if (extra < 0) return U'\uFFFD';
    // Keeps the lead byte's payload bits. For the bytes e4 b8 ad, `extra` is 2 and the mask 0x0f
    // leaves 4; the next two bytes make it 0x138 and then 0x4e2d.
    char32_t character = extra == 0 ? lead : lead & (0x3f >> extra);
    for (; extra > 0; --extra) {
        // The byte that breaks the sequence is not consumed, so e4 41 gives the replacement
        // character and then 'A'.
        if (at >= text.size() || (uint8_t(text[at]) >> 6) != 0x2) return U'\uFFFD';
        character = character << 6 | (uint8_t(text[at++]) & 0x3f);
    }
    return character;
}

/// Reads the characters with the size and colour that the markup gives each.
std::vector<StyledCharacter> Parse(std::string_view text, const TextStyle& style, float size, const Color& color) {
    std::vector<StyledCharacter> characters;
    // Open tags stack up here and in `colors`. The bottom entry is the base value and is never
    // popped, so `back()` is always valid and a stray closing tag changes nothing.
    std::vector<float> sizes{size};
    std::vector<Color> colors{color};
    size_t at = 0;
    while (at < text.size()) {
        if (style.richText && text[at] == '<') {
            const size_t close = text.find('>', at);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(at + 1, close - at - 1);
                bool known = true;
                if (tag.starts_with("size=")) {
                    // `std::stof` throws when there is no number or it is out of range, and the
                    // tag is then shown as text. With a `fontSize` of 40 and a best fit trying 20,
                    // <size=60> gives 30.
                    try {
                        // Sizes in markup are in canvas units like the style's, and scale with a best fit.
                        sizes.push_back(std::stof(std::string(tag.substr(5))) * size / style.fontSize);
                    } catch (const std::exception&) {
                        known = false;
                    }
                } else if (tag == "/size") {
                    if (sizes.size() > 1) sizes.pop_back();
                } else if (tag.starts_with("color=")) {
                    const auto parsed = ColorFromMarkup(tag.substr(6));
                    // Multiplied by the base opacity, so that fading the whole text fades its
                    // tagged parts too.
                    if (parsed) colors.push_back(WithAlpha(*parsed, parsed->a * color.a));
                    known = parsed.has_value();
                } else if (tag == "/color") {
                    if (colors.size() > 1) colors.pop_back();
                } else {
                    // The face is bold already.
                    known = tag == "b" || tag == "/b";
                }
                // An unknown tag falls through: its '<' is read as an ordinary character, and the
                // rest follows one by one.
                if (known) {
                    at = close + 1;
                    continue;
                }
            }
        }
        characters.push_back({NextCharacter(text, at), sizes.back(), colors.back()});
    }
    return characters;
}

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\t';
}

/// Chinese and Japanese script, and emoji, which may be broken between any two characters.
bool BreaksAnywhere(char32_t character) {
    return character >= 0x2e80;
}

struct Item {
    char32_t character;
    int pixelSize;
    float advance;
    Color color;
};

// `items` keeps the spaces at the line's end; only `width` leaves them out.
struct Line {
    std::vector<Item> items;
    float width = 0.f;  ///< Without spaces at its end.
    float ascender = 0.f;
    float height = 0.f;
};

struct Setting {
    std::vector<Line> lines;
    Vec2 extent;
};

// Starting from `basePixels` gives an empty line the height of the base size, and keeps a line of
// small text from being lower than that. Advances of 10, 10 and a final space of 5 give a width of
// 20.
void Finish(Line& line, int basePixels, float lineSpacing) {
    line.width = 0.f;
    float pen = 0.f;
    int tallest = basePixels;
    for (const Item& item : line.items) {
        pen += item.advance;
        if (!IsSpace(item.character)) line.width = pen;
        tallest = std::max(tallest, item.pixelSize);
    }
    const LineMetrics metrics = Fonts::Metrics(tallest);
    line.ascender = metrics.ascender;
    line.height = metrics.height * lineSpacing;
}

// The sizes in `characters` must already be scaled to `baseSize`. There is always at least one
// line, so empty text still has a height.
Setting Set(const std::vector<StyledCharacter>& characters, const TextStyle& style, float baseSize, const Vec2& box,
            float pixelsPerUnit) {
    const int basePixels = std::max(1, int(std::lround(baseSize * pixelsPerUnit)));
    Setting setting;
    setting.lines.emplace_back();
    for (const StyledCharacter& styled : characters) {
        if (styled.character == U'\n') {
            setting.lines.emplace_back();
            continue;
        }
        if (styled.character == U'\r') continue;
        const int pixels = std::max(1, int(std::lround(styled.size * pixelsPerUnit)));
        const Item item{styled.character, pixels, Fonts::Advance(styled.character, pixels), styled.color};
        Line* line = &setting.lines.back();
        float width = 0.f;
        for (const Item& placed : line->items) width += placed.advance;
        // A space never causes a break, since it does not count at a line's end. An empty line
        // takes its first character however wide it is, so a narrow box still gets all the text.
        if (style.wrap && !IsSpace(item.character) && !line->items.empty() && width + item.advance > box.x) {
            // Back to the last place where the line may break; a word longer than the line breaks where it is.
            size_t cut = line->items.size();
            while (cut > 0) {
                const Item& before = line->items[cut - 1];
                // `after` is what would open the next line, at first the new character. When "e"
                // no longer fits after "ab cd", `cut` goes from 5 to 3, just past the space, and
                // "cd" moves down to be joined by "e".
                const char32_t after = cut < line->items.size() ? line->items[cut].character : item.character;
                if (IsSpace(before.character) || BreaksAnywhere(before.character) || BreaksAnywhere(after)) break;
                --cut;
            }
            if (cut == 0) cut = line->items.size();
            std::vector<Item> carried(line->items.begin() + long(cut), line->items.end());
            line->items.resize(cut);
            // Growing the vector may move its lines, so `line` has to be taken again.
            setting.lines.emplace_back();
            line = &setting.lines.back();
            line->items = std::move(carried);
        }
        // With wrapping on, leading spaces are dropped on all lines but the first, even after a
        // newline.
        if (IsSpace(item.character) && line->items.empty() && setting.lines.size() > 1 && style.wrap) continue;
        line->items.push_back(item);
    }
    for (Line& line : setting.lines) {
        Finish(line, basePixels, style.lineSpacing);
        setting.extent.x = std::max(setting.extent.x, line.width);
        setting.extent.y += line.height;
    }
    return setting;
}

// The half pixel absorbs rounding in the summed floats, which could otherwise reject a size that
// just fills the box.
bool Fits(const Setting& setting, const Vec2& box) {
    return setting.extent.x <= box.x + 0.5f && setting.extent.y <= box.y + 0.5f;
}
}  // namespace

TextLayout TextLayout::Make(std::string_view text, const TextStyle& style, const Color& color, const Vec2& boxPixels,
                            float pixelsPerUnit) {
    TextLayout layout;
    // `Parse` divides by `fontSize`, so it must be positive even when a best fit replaces it.
    if (pixelsPerUnit <= 0.f || style.fontSize <= 0.f) return layout;
    float size = style.fontSize;
    Setting setting;
    if (style.bestFit) {
        int low = int(std::ceil(style.minSize)), high = std::max(low, int(std::floor(style.maxSize)));
        // The smallest size is set without a test and stands if nothing larger fits, even when it
        // overflows the box itself.
        setting = Set(Parse(text, style, float(low), color), style, float(low), boxPixels, pixelsPerUnit);
        size = float(low);
        // The largest size that fits, by halving the range of whole sizes.
        while (low < high) {
            // Rounding up keeps the search moving: with 10 and 11 left it tries 11, and either
            // `low` rises or `high` falls. Rounding down would try 10 forever.
            const int middle = (low + high + 1) / 2;
            Setting trial =
                Set(Parse(text, style, float(middle), color), style, float(middle), boxPixels, pixelsPerUnit);
            if (Fits(trial, boxPixels)) {
                low = middle;
                size = float(middle);
                setting = std::move(trial);
            } else {
                high = middle - 1;
            }
        }
    } else {
        setting = Set(Parse(text, style, size, color), style, size, boxPixels, pixelsPerUnit);
    }

    // Keeps whole lines from the top. Three lines of 20 in a box 50 high leave two, and the height
    // of 40 is what gets aligned below.
    if (style.truncate) {
        float height = 0.f;
        size_t kept = 0;
        while (kept < setting.lines.size() && height + setting.lines[kept].height <= boxPixels.y + 0.5f) {
            height += setting.lines[kept++].height;
        }
        setting.lines.resize(kept);
        setting.extent.y = height;
    }

    // Relies on `TextAnchor` counting row by row in threes: `MiddleRight` is 5, so column 2 and
    // row 1.
    const int column = int(style.alignment) % 3, row = int(style.alignment) / 3;
    // Measured up from the box's bottom. Text 40 high in a box of 100 has its top at 100, 70 or
    // 40.
    const float top = row == 0 ? boxPixels.y : row == 1 ? (boxPixels.y + setting.extent.y) / 2.f : setting.extent.y;
    float lineTop = std::round(top);
    for (const Line& line : setting.lines) {
        // Negative when the line is wider than the box; a centred line then runs over both edges.
        const float free = boxPixels.x - line.width;
        float pen = std::round(column == 0 ? 0.f : column == 1 ? free / 2.f : free);
        // Only the baseline is rounded, not the running `lineTop`, so fractions of a line height
        // do not add up to a drift.
        const float baseline = std::round(lineTop - line.ascender);
        for (const Item& item : line.items) {
            if (!IsSpace(item.character))
                layout.glyphs.push_back({item.character, item.pixelSize, {pen, baseline}, item.color});
            pen += item.advance;
        }
        lineTop -= line.height;
    }
    layout.fontSize = size;
    layout.lineCount = int(setting.lines.size());
    layout.extent = setting.extent;
    // A positive width gives at least one pixel, so a thin outline does not vanish at a small
    // scale.
    layout.outlinePixels =
        style.outlineWidth > 0.f ? std::max(1, int(std::lround(style.outlineWidth * pixelsPerUnit))) : 0;
    return layout;
}

namespace {
// Lays the tinted glyph over the image with colours not premultiplied by alpha, clipping whatever
// falls outside. With a pen at 20 and a bearing of 15, the top row in an image 100 high is 65.
void Blend(Image& image, const Glyph& glyph, const Vec2& pen, const Color& tint) {
    const int left = int(std::lround(pen.x)) + glyph.bearing.x;
    // Images count rows from the top, the layout from the bottom.
    const int top = image.height - (int(std::lround(pen.y)) + glyph.bearing.y);
    for (int y = 0; y < glyph.pixels.height; ++y) {
        for (int x = 0; x < glyph.pixels.width; ++x) {
            const int tx = left + x, ty = top + y;
            if (tx < 0 || ty < 0 || tx >= image.width || ty >= image.height) continue;
            const Color source = glyph.pixels.Pixel(x, y) * tint;
            // Besides saving work, this keeps `alpha` above 0 for the division below.
            if (source.a <= 0.f) continue;
            const Color below = image.Pixel(tx, ty);
            const float alpha = source.a + below.a * (1.f - source.a);
            const Vec3 mixed = (Vec3(source) * source.a + Vec3(below) * below.a * (1.f - source.a)) / alpha;
            image.SetPixel(tx, ty, {mixed, alpha});
        }
    }
}
}  // namespace

// All outlines go down before the first letter, so none covers a neighbouring letter. They take on
// the letter's opacity and fade with it.
void TextLayout::DrawInto(Image& image, const Color& outlineColor) const {
    if (outlinePixels > 0) {
        for (const PlacedGlyph& glyph : glyphs) {
            Blend(image, Fonts::Outline(glyph.character, glyph.pixelSize, outlinePixels), glyph.pen,
                  WithAlpha(outlineColor, outlineColor.a * glyph.color.a));
        }
    }
    for (const PlacedGlyph& glyph : glyphs) {
        const Glyph& shape = Fonts::Get(glyph.character, glyph.pixelSize);
        // A colour icon keeps its own colours and takes only the opacity from the text.
        Blend(image, shape, glyph.pen, shape.isColor ? WithAlpha(colors::kWhite, glyph.color.a) : glyph.color);
    }
}

}  // namespace platform
