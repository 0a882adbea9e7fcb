/*
 * Characters become pictures, advances and line measures here, with fontconfig finding the font
 * files and FreeType reading them. The faces are opened once, in order of preference, and a
 * character comes from the first face that has it. Results are kept by character and size, and
 * outlines are grown from the kept glyphs instead of being drawn from the font again. A face has
 * one current size and one glyph slot, so each use sets the size anew and takes what it needs from
 * the slot before the next load.
 */
#include "platform/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/scene/Application.h"
#include "platform/scene/Log.h"

namespace platform {

namespace {
// The faces asked of the font configuration, in the order in which they are tried.
constexpr const char* kFacePatterns[] = {"League Spartan:style=Bold", "WenQuanYi Micro Hei", "Noto Color Emoji"};

// There are 64 units to a pixel, so a value of 832 is 13 pixels.
constexpr float kFixedPointScale = 64.f;  // FreeType's 26.6 fixed-point numbers

struct Face {
    FT_Face face = nullptr;
    bool isBitmap = false;  ///< Colour icons, which come at one size and are scaled.
};

/// A pixel of a colour icon, from FreeType's premultiplied blue, green, red and opacity.
Color IconPixel(const FT_Bitmap& bitmap, int x, int y) {
    // Rows lie `pitch` bytes apart, which need not be the width times 4.
    const uint8_t* p = bitmap.buffer + y * bitmap.pitch + x * 4;
    return {p[2] / 255.f, p[1] / 255.f, p[0] / 255.f, p[3] / 255.f};
}

/// Samples a premultiplied icon at a point in its pixels, between the four nearest ones.
Color SampleIcon(const FT_Bitmap& bitmap, float x, float y) {
    // Whole coordinates are pixel centres: x = 2.25 takes three parts of pixel 2 and one part of
    // pixel 3. Points beyond the edge take the edge pixel. Blending premultiplied values keeps
    // clear pixels from tinting their neighbours.
    const int width = int(bitmap.width), height = int(bitmap.rows);
    const int x0 = glm::clamp(int(std::floor(x)), 0, width - 1), y0 = glm::clamp(int(std::floor(y)), 0, height - 1);
    const int x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
    const float fx = Clamp01(x - float(x0)), fy = Clamp01(y - float(y0));
    return LerpUnclamped(LerpUnclamped(IconPixel(bitmap, x0, y0), IconPixel(bitmap, x1, y0), fx),
                         LerpUnclamped(IconPixel(bitmap, x0, y1), IconPixel(bitmap, x1, y1), fx), fy);
}

// The open faces and what was made from them. Adding to a `std::map` does not move its entries, so
// references handed out earlier stay valid.
struct FontState {
    FT_Library library = nullptr;
    std::vector<Face> faces;
    std::map<std::pair<char32_t, int>, Glyph> glyphs;
    std::map<std::tuple<char32_t, int, int>, Glyph> outlines;
    std::map<std::pair<char32_t, int>, float> advances;  ///< Of characters measured but not drawn.

    FontState() {
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType did not start");
        FcInit();
        for (const char* pattern : kFacePatterns) Open(pattern);
        // A single face that does not open only gives a warning, but `Find` and `Metrics` use the
        // first face without asking, so there must be one.
        if (faces.empty()) throw std::runtime_error("no font face was found");
    }

    ~FontState() {
        // The faces go first, because closing the library would free them too and leave these
        // pointers dangling.
        for (const Face& face : faces) FT_Done_Face(face.face);
        FT_Done_FreeType(library);
    }

    void Open(const char* name) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // Fontconfig answers with the closest font it has, so a family that is not installed
        // usually yields another font and not a null match.
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcPatternDestroy(pattern);
        if (!match) return Log::Warning(std::string("no font matches ") + name);
        // The name belongs to `match`, which is therefore destroyed only after the face is opened.
        FcChar8* file = nullptr;
        int index = 0;
        FcPatternGetString(match, FC_FILE, 0, &file);
        // One file may hold several faces; the index picks the matched one.
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FT_Face face = nullptr;
        if (file && FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) == 0) {
            faces.push_back({face, !FT_IS_SCALABLE(face) && face->num_fixed_sizes > 0});
        } else {
            Log::Warning(std::string("the font for ") + name + " did not open");
        }
        FcPatternDestroy(match);
    }

    /// The first face that has the character, and the character's index in it.
    std::pair<const Face*, FT_UInt> Find(char32_t character) const {
        for (const Face& face : faces) {
            if (const FT_UInt index = FT_Get_Char_Index(face.face, character)) return {&face, index};
        }
        // Index 0 is the font's sign for a missing character, so an unknown character still draws
        // something from the first face, and `Has` can tell it by the 0.
        return {&faces.front(), 0};
    }

    /// A character loaded into its face's slot at `pixelSize`, drawn too when `draws`; a colour bitmap face has one
    /// size, which `scale` stretches to `pixelSize`.
    struct Loaded {
        // Belongs to the face, whose next load overwrites it.
        FT_GlyphSlot slot = nullptr;
        bool isBitmap = false;
        float scale = 1.f;
    };
    // Gives nothing when FreeType cannot load the glyph. Callers must finish with the slot before
    // they load again.
    std::optional<Loaded> Load(char32_t character, int pixelSize, bool draws) const {
        const auto [face, index] = Find(character);
        if (face->isBitmap) {
            FT_Select_Size(face->face, 0);
            if (FT_Load_Glyph(face->face, index, FT_LOAD_COLOR) != 0) return std::nullopt;
            // With a `y_ppem` of 6400 the icons are 100 pixels high, so a `pixelSize` of 25 gives
            // a scale of 0.25.
            const float scale = float(pixelSize) / (float(face->face->available_sizes[0].y_ppem) / kFixedPointScale);
            return Loaded{face->face->glyph, true, scale};
        }
        // A width of 0 means the same as the height.
        FT_Set_Pixel_Sizes(face->face, 0, FT_UInt(pixelSize));
        // The light target stays on when only measuring, because hinting can change the advance,
        // and a measured one must equal a drawn one.
        const FT_Int32 flags = draws ? FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT : FT_LOAD_TARGET_LIGHT;
        if (FT_Load_Glyph(face->face, index, flags) != 0) return std::nullopt;
        return Loaded{face->face->glyph, false, 1.f};
    }

    /// The advance that `Make` gives the character, without drawing it.
    float Measure(char32_t character, int pixelSize) const {
        const auto loaded = Load(character, pixelSize, false);
        return loaded ? float(loaded->slot->advance.x) / kFixedPointScale * loaded->scale : 0.f;
    }

    // Colour icons are scaled and keep their colours; other glyphs become white with their
    // coverage as opacity. When loading fails, the glyph is returned as default-made.
    Glyph Make(char32_t character, int pixelSize) const {
        Glyph glyph;
        const auto loaded = Load(character, pixelSize, true);
        if (!loaded) return glyph;
        const FT_GlyphSlot slot = loaded->slot;
        const float scale = loaded->scale;
        glyph.advance = float(slot->advance.x) / kFixedPointScale * scale;
        if (loaded->isBitmap) {
            const FT_Bitmap& bitmap = slot->bitmap;
            // At least one pixel, so that a tiny size still leaves an image. At a scale of 0.25, a
            // width of 136 becomes 34.
            const int width = std::max(1, int(std::lround(float(bitmap.width) * scale)));
            const int height = std::max(1, int(std::lround(float(bitmap.rows) * scale)));
            glyph.pixels = Image(width, height);
            glyph.isColor = true;
            // Each pixel averages the icon over its footprint, so that a large icon shrinks without shimmering.
            const int samples = std::max(1, int(std::ceil(1.f / scale)));
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    Color sum(0.f);
                    for (int sy = 0; sy < samples; ++sy) {
                        for (int sx = 0; sx < samples; ++sx) {
                            // Maps the middle of each sample back to the icon; the final 0.5 moves
                            // from pixel edges to pixel centres. At a scale of 0.25, the four
                            // samples of x = 0 fall on 0, 1, 2 and 3, just the icon pixels that it
                            // covers.
                            sum += SampleIcon(bitmap, (float(x) + (float(sx) + 0.5f) / float(samples)) / scale - 0.5f,
                                              (float(y) + (float(sy) + 0.5f) / float(samples)) / scale - 0.5f);
                        }
                    }
                    sum /= float(samples * samples);
                    // The sum is premultiplied, while the stored pixel has its colour apart from
                    // its opacity: red 0.25 at opacity 0.5 is stored as red 0.5. A fully clear
                    // pixel is left black to avoid dividing by zero.
                    const Vec3 straight = sum.a > 0.f ? Vec3(sum) / sum.a : Vec3(0.f);
                    glyph.pixels.SetPixel(x, y, {straight, sum.a});
                }
            }
            glyph.bearing = {int(std::lround(float(slot->bitmap_left) * scale)),
                             int(std::lround(float(slot->bitmap_top) * scale))};
            return glyph;
        }
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.pixels = Image(int(bitmap.width), int(bitmap.rows));
        for (int y = 0; y < int(bitmap.rows); ++y) {
            for (int x = 0; x < int(bitmap.width); ++x) {
                uint8_t* p = &glyph.pixels.rgba[(size_t(y) * bitmap.width + size_t(x)) * 4];
                p[0] = p[1] = p[2] = 255;
                // The drawn bitmap has one byte of coverage a pixel and its own row pitch, while
                // the image's rows are packed tight.
                p[3] = bitmap.buffer[y * bitmap.pitch + x];
            }
        }
        glyph.bearing = {slot->bitmap_left, slot->bitmap_top};
        return glyph;
    }
};
}  // namespace

// Draws the glyph on first use only. A glyph that failed to load is kept as well, so it is not
// tried again.
const Glyph& Fonts::Get(char32_t character, int pixelSize) {
    auto& state = AppState<FontState>();
    const auto key = std::make_pair(character, pixelSize);
    auto found = state.glyphs.find(key);
    if (found == state.glyphs.end()) found = state.glyphs.emplace(key, state.Make(character, pixelSize)).first;
    return found->second;
}

float Fonts::Advance(char32_t character, int pixelSize) {
    auto& state = AppState<FontState>();
    const auto key = std::make_pair(character, pixelSize);
    // A drawn glyph already knows its advance; otherwise the character is measured without drawing
    // it, which is enough for laying out text.
    if (const auto drawn = state.glyphs.find(key); drawn != state.glyphs.end()) return drawn->second.advance;
    auto found = state.advances.find(key);
    if (found == state.advances.end()) found = state.advances.emplace(key, state.Measure(character, pixelSize)).first;
    return found->second;
}

const Glyph& Fonts::Outline(char32_t character, int pixelSize, int radius) {
    auto& state = AppState<FontState>();
    const auto key = std::make_tuple(character, pixelSize, radius);
    auto found = state.outlines.find(key);
    if (found != state.outlines.end()) return found->second;
    const Glyph& shape = Get(character, pixelSize);
    Glyph outline;
    outline.advance = shape.advance;
    // The picture grows by `radius` on each side, so its corner moves left and up, with y counted
    // upwards: with a radius of 2, (1, 10) becomes (-1, 12).
    outline.bearing = shape.bearing + Vec2i(-radius, radius);
    // A glyph without pixels, such as a space, gets an outline with just the advance and bearing.
    if (!shape.pixels.IsEmpty()) {
        const int width = shape.pixels.width, height = shape.pixels.height;
        // Starts as clear white, so that the loops need to write only the opacity. A shape of 10
        // by 12 with a radius of 2 gives 14 by 16.
        outline.pixels = Image(width + 2 * radius, height + 2 * radius, WithAlpha(colors::kWhite, 0.f));
        // Each pixel takes the strongest coverage within the radius, which grows the shape evenly in every direction.
        for (int y = 0; y < outline.pixels.height; ++y) {
            for (int x = 0; x < outline.pixels.width; ++x) {
                uint8_t strongest = 0;
                for (int dy = -radius; dy <= radius; ++dy) {
                    // Outline pixel (x, y) lies over shape pixel (x - radius, y - radius), and the
                    // offset searches around that point.
                    const int sy = y - radius + dy;
                    if (sy < 0 || sy >= height) continue;
                    for (int dx = -radius; dx <= radius; ++dx) {
                        const int sx = x - radius + dx;
                        // Keeps to a disc: with a radius of 2, the offset (1, 1) counts, as 2 is
                        // at most 4, but (2, 1) does not, as 5 is more.
                        if (sx < 0 || sx >= width || dx * dx + dy * dy > radius * radius) continue;
                        strongest =
                            std::max(strongest, shape.pixels.rgba[(size_t(sy) * size_t(width) + size_t(sx)) * 4 + 3]);
                    }
                }
                outline.pixels.rgba[(size_t(y) * size_t(outline.pixels.width) + size_t(x)) * 4 + 3] = strongest;
            }
        }
    }
    return state.outlines.emplace(key, std::move(outline)).first->second;
}

// Taken from the first face alone, so a line's height does not depend on which faces its
// characters come from.
LineMetrics Fonts::Metrics(int pixelSize) {
    auto& state = AppState<FontState>();
    FT_Face face = state.faces.front().face;
    // Loading glyphs leaves the face at whatever size was last asked for, so it is set again
    // before the measures are read.
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
    const FT_Size_Metrics& metrics = face->size->metrics;
    // FreeType counts the descender upwards, so it is negative below the baseline; -256 becomes a
    // depth of 4 pixels.
    return {float(metrics.ascender) / kFixedPointScale, float(-metrics.descender) / kFixedPointScale,
            float(metrics.height) / kFixedPointScale};
}

bool Fonts::Has(char32_t character) {
    return AppState<FontState>().Find(character).second != 0;
}

}  // namespace platform
