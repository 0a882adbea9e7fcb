/*
 * Builds a picture from a recipe by drawing its layers one at a time and blending them, in list
 * order, over a clear image of the same size. `DrawTexture` drives this: it checks the size, gives
 * the layer a random generator of its own and a blank image, and picks a drawing function by the
 * layer's "draw" value. Some functions compute a colour for each pixel from its place between 0
 * and 1, through `Each`; others lay shapes in pixels with a `Painter`. The random ones share their
 * layer's generator between helpers, so the order in which values are drawn from it is part of how
 * the picture looks.
 */
#include "content/kit/Textures.h"

#include "content/kit/Painter.h"
#include "platform/math/RandomGenerator.h"

namespace content {

namespace {

constexpr int kMaxSide = 2048;  ///< Pixels; a larger recipe is surely a slip.

// The comparison with `glm::floor` catches fractions that the range tests let by: 64.5 is within 1
// to 2048 but differs from 64.
Vec2i SizeOf(const Asset& recipe) {
    const Asset size = recipe["size"];
    const Vec2 pixels = size.As<Vec2>();
    if (pixels.x < 1.f || pixels.y < 1.f || pixels.x > kMaxSide || pixels.y > kMaxSide ||
        pixels != glm::floor(pixels)) {
        size.Fail(fmt::format("must be whole pixels from 1 to {}", kMaxSide));
    }
    return Vec2i(pixels);
}

// `least` is checked against a list from the recipe, while `fallback` is returned unchecked.
// Callers that index the first two colours pass 2 and must give a fallback of at least two.
std::vector<Color> ColorsOf(const Asset& layer, std::vector<Color> fallback, size_t least = 1) {
    const auto colors = layer.Find("colors");
    if (!colors) return fallback;
    auto list = colors->List<Color>();
    if (list.size() < least) colors->Fail(fmt::format("needs at least {} colours", least));
    return list;
}

// A missing key gives `fallback` on both axes. Callers that need a single count read just `x` of
// the result.
Vec2 CountOf(const Asset& layer, std::string_view key, float fallback) {
    const auto member = layer.Find(key);
    if (!member) return Vec2(fallback);
    const Vec2 count = member->As<Vec2>();
    if (count.x < 1.f || count.y < 1.f || count != glm::floor(count)) member->Fail("must be whole numbers from 1 up");
    return count;
}

// Clamping keeps a brightened channel in range: 0.95 at brightness 1.08 would be 1.026 and becomes
// 1. Alpha passes through unchanged.
Color Shade(const Color& color, float brightness) {
    return Color(glm::clamp(Vec3(color) * brightness, 0.f, 1.f), color.a);
}

/// A colour from the list, darkened or lightened by up to `jitter`.
Color Pick(RandomGenerator& random, const std::vector<Color>& colors, float jitter) {
    // The list must not be empty. The index is drawn first and the brightness second; adding or
    // swapping a draw here changes what later calls get from the same generator.
    const Color& color = colors[random.Index(colors.size())];
    return Shade(color, 1.f + random.Range(-jitter, jitter));
}

/// Noise that repeats every `cells` cells across and down, so that it tiles: smoothly blended random values at the
/// grid's corners.
class TilingNoise {
public:
    // One value is stored for each cell, row by row, with no extra column or row for the far
    // edges, since `Corner` wraps round to the first. The casts come before the product so that it
    // is computed in `size_t`.
    TilingNoise(RandomGenerator& random, Vec2i cells) : cells(cells), values(size_t(cells.x) * size_t(cells.y)) {
        for (float& value : values) value = random.Value();
    }

    /// At a point from 0 to 1 across and down.
    float At(const Vec2& point) const {
        // With 4 cells across, x = 0.3 scales to 1.2, which is cell 1 and 0.2 of the way to corner
        // 2. Smoothstep turns 0.2 into 0.104. Its slope is zero at both ends, so neighbouring
        // cells meet without a crease along the grid lines.
        const Vec2 scaled = point * Vec2(cells);
        const Vec2i cell = Vec2i(glm::floor(scaled));
        const Vec2 t = glm::smoothstep(0.f, 1.f, scaled - glm::floor(scaled));
        const float top = glm::mix(Corner(cell.x, cell.y), Corner(cell.x + 1, cell.y), t.x);
        const float bottom = glm::mix(Corner(cell.x, cell.y + 1), Corner(cell.x + 1, cell.y + 1), t.x);
        return glm::mix(top, bottom, t.y);
    }

private:
    float Corner(int x, int y) const {
        // In C++ the remainder takes the sign of the dividend, so the count is added and the
        // remainder taken again: with 4 cells, -1 becomes 3, and 4 becomes 0. The second case
        // joins the last cell to the first column, which makes the noise tile.
        const auto wrap = [](int v, int count) { return size_t(((v % count) + count) % count); };
        return values[wrap(y, cells.y) * size_t(cells.x) + wrap(x, cells.x)];
    }

    Vec2i cells;
    std::vector<float> values;
};

/// Octaves of tiling noise, each of twice the cells and half the weight of the one before, from 0 to 1.
class Fractal {
public:
    // With 8 cells and 3 octaves the layers have 8, 16 and 32 cells a side. The coarsest draws its
    // values first, so asking for one more octave leaves the coarser grids as they were.
    Fractal(RandomGenerator& random, int cells, int octaves) {
        for (int i = 0; i < octaves; ++i) layers.emplace_back(random, Vec2i(cells << i));
    }

    float At(const Vec2& point) const {
        float sum = 0.f, weight = 1.f, total = 0.f;
        // Dividing by the total weight keeps the result in the range of the single layers. Three
        // octaves weigh 1, 0.5 and 0.25, or 1.75 together; values of 0.8, 0.4 and 0.4 sum to 1.1
        // and give about 0.63.
        for (const TilingNoise& layer : layers) {
            sum += layer.At(point) * weight;
            total += weight;
            weight /= 2.f;
        }
        // Without layers the total is zero, and the test avoids dividing by it.
        return total > 0.f ? sum / total : 0.f;
    }

private:
    std::vector<TilingNoise> layers;
};

/// Draws each pixel of the layer by its centre's place from 0 to 1 across and down.
template <class PixelColor>
void Each(Image& layer, PixelColor&& colorAt) {
    for (int y = 0; y < layer.height; ++y) {
        for (int x = 0; x < layer.width; ++x) {
            // The half pixel puts the samples at centres: a width of 4 gives 0.125, 0.375, 0.625
            // and 0.875. Places thus lie strictly between 0 and 1, which the callbacks that turn
            // them into cell or band indices rely on.
            const Vec2 at{(float(x) + 0.5f) / float(layer.width), (float(y) + 0.5f) / float(layer.height)};
            layer.SetPixel(x, y, colorAt(at));
        }
    }
}

// The noise blends from the first colour to the second; further colours in the list have no
// effect.
void DrawNoise(const Asset& layer, Image& image, RandomGenerator& random) {
    const auto colors = ColorsOf(layer, {colors::kBlack, colors::kWhite}, 2);
    const int scale = layer.Get("scale", 8), octaves = layer.Get("octaves", 3);
    // Each octave holds four times the values of the one before. At scale 8 the eighth has 1024
    // cells a side, over a million values.
    if (scale < 1 || octaves < 1 || octaves > 8) layer.Fail("needs a \"scale\" from 1 and \"octaves\" from 1 to 8");
    const Fractal noise(random, scale, octaves);
    Each(image, [&](const Vec2& at) { return glm::mix(colors[0], colors[1], noise.At(at)); });
}

void DrawGradient(const Asset& layer, Image& image) {
    const auto colors = ColorsOf(layer, {colors::kWhite, colors::kBlack}, 2);
    enum class Direction { Down, Across, Radial };
    const Direction direction =
        layer.Has("direction")
            ? layer["direction"].OneOf<Direction>(
                  {{"down", Direction::Down}, {"across", Direction::Across}, {"radial", Direction::Radial}})
            : Direction::Down;
    Each(image, [&](const Vec2& at) {
        // Radial runs from 0 at the centre to 1 at the middle of an edge. The corners would reach
        // about 1.41, so they are clamped to the second colour.
        const float t = direction == Direction::Down     ? at.y
                        : direction == Direction::Across ? at.x
                                                         : Clamp01(glm::length(at - 0.5f) * 2.f);
        return glm::mix(colors[0], colors[1], t);
    });
}

void DrawChecker(const Asset& layer, Image& image) {
    const auto colors = ColorsOf(layer, {colors::kWhite, colors::kBlack}, 2);
    const Vec2 cells = CountOf(layer, "cells", 8.f);
    Each(image, [&](const Vec2& at) {
        const Vec2i cell = Vec2i(glm::floor(at * cells));
        // Cells whose column and row add up to an even number take the first colour, the others
        // the second. The pattern carries on across an edge when the count in that direction is
        // even.
        return colors[size_t((cell.x + cell.y) % 2)];
    });
}

void DrawStripes(const Asset& layer, Image& image) {
    const auto colors = ColorsOf(layer, {colors::kWhite, colors::kBlack}, 2);
    const int count = int(CountOf(layer, "count", 8.f).x);
    const bool across = layer.Has("direction") && layer["direction"].OneOf<bool>({{"down", false}, {"across", true}});
    Each(image, [&](const Vec2& at) {
        // "across" lays the bands side by side along x; otherwise they are stacked along y.
        const int band = int(std::floor((across ? at.x : at.y) * float(count)));
        // The bands cycle through the whole list: 8 bands of 3 colours run 0, 1, 2, 0, 1, 2, 0, 1.
        return colors[size_t(band) % colors.size()];
    });
}

/// Rows of boxes with a gap between them, each of its own colour; rows shift by `shift` of a box, so bricks bond.
void DrawCourses(Painter& painter, RandomGenerator& random, const std::vector<Color>& colors, const Vec2& cells,
                 float gap, float round, float jitter, float shift) {
    const Vec2 box = painter.Size() / cells;
    // The gap is a share of the box's height in both directions, so upright and level joints are
    // equally thick. In a 256 pixel square of 4 by 8 boxes, a box is 64 by 32 and a gap of 0.1 is
    // 3.2 pixels, half of it on each side of the box.
    const float gapPixels = gap * box.y;
    for (int row = 0; row < int(cells.y); ++row) {
        const float offset = row % 2 ? shift * box.x : 0.f;
        // One box more than fits, so that a shifted row wraps round the right edge.
        for (int column = -1; column < int(cells.x); ++column) {
            const Vec2 min{offset + float(column) * box.x + gapPixels / 2.f, float(row) * box.y + gapPixels / 2.f};
            const Vec2 max = min + box - gapPixels;
            // In an unshifted row, column -1 lies wholly off the left edge. It is dropped before
            // `Pick`, so it uses up no random values.
            if (max.x <= 0.f) continue;
            const Color color = Pick(random, colors, jitter);
            painter.RoundedBox(min, max, round * std::min(box.x, box.y), color);
            if (min.x < 0.f)
                painter.RoundedBox(min + Vec2(painter.Size().x, 0.f), max + Vec2(painter.Size().x, 0.f),
                                   round * std::min(box.x, box.y), color);
        }
    }
}

void DrawBricks(const Asset& layer, Image& image, RandomGenerator& random) {
    Painter painter(image);
    // The mortar covers the whole layer first, and the joints are what the boxes leave bare.
    painter.Fill(layer.Get("mortar", Color(0.85f, 0.82f, 0.76f, 1.f)));
    const Vec2 cells(CountOf(layer, "columns", 4.f).x, CountOf(layer, "rows", 8.f).x);
    // A shift of 0.5 moves odd rows by half a brick. The bond continues from the bottom edge to
    // the top one when the number of rows is even.
    DrawCourses(painter, random, ColorsOf(layer, {Rgb(0xb5523b), Rgb(0x9c4330)}), cells, layer.Get("gap", 0.1f), 0.f,
                layer.Get("jitter", 0.08f), 0.5f);
}

void DrawTiles(const Asset& layer, Image& image, RandomGenerator& random) {
    Painter painter(image);
    painter.Fill(layer.Get("grout", Color(0.3f, 0.3f, 0.3f, 1.f)));
    DrawCourses(painter, random, ColorsOf(layer, {Rgb(0xdddddd)}), CountOf(layer, "cells", 4.f),
                layer.Get("gap", 0.06f), layer.Get("round", 0.2f), layer.Get("jitter", 0.04f), 0.f);
}

void DrawPlanks(const Asset& layer, Image& image, RandomGenerator& random) {
    const auto colors = ColorsOf(layer, {Rgb(0xa0703f), Rgb(0x8c5e33)});
    const Color line = layer.Get("line", Rgb(0x4a3018));
    const int rows = int(CountOf(layer, "rows", 4.f).x);
    const float grain = layer.Get("grain", 0.2f), jitter = layer.Get("jitter", 0.08f);
    std::vector<Color> boards;
    std::vector<float> joints;  ///< Where each board's end seam lies, across.
    // Colour and joint are drawn here, once a board, because the pixel callback below runs many
    // times per board and must find the same values.
    for (int row = 0; row < rows; ++row) {
        boards.push_back(Pick(random, colors, jitter));
        joints.push_back(random.Value());
    }
    // Grain runs along the boards: noise with many cells down and few across.
    const TilingNoise along(random, Vec2i(4)), fine(random, Vec2i(2, 12 * rows));
    constexpr float kSeamPixels = 1.5f;
    // The seam's thickness as a share of the picture, to compare with places from 0 to 1.
    const Vec2 seam = kSeamPixels / Vec2(float(image.width), float(image.height));
    Each(image, [&](const Vec2& at) {
        const float scaled = at.y * float(rows);
        // The minimum guards the index in case the product rounds up to `rows`.
        const int row = std::min(rows - 1, int(scaled));
        const float within = scaled - float(row);
        // Measured both ways round, so that an end seam near one edge shows at the other where it wraps.
        const float fromJoint = std::abs(at.x - joints[size_t(row)]);
        // `within` is a share of a board, so the seam is scaled by `rows`: at 256 pixels and 4
        // rows, 1.5 / 256 * 4 is about 0.023 of a 64 pixel board, again 1.5 pixels. For the end
        // seam, a joint at 0.02 and a pixel at 0.99 are 0.97 apart one way but 0.03 the other.
        if (within < seam.y * float(rows) || std::min(fromJoint, 1.f - fromJoint) < seam.x) return line;
        // Adding the joint shifts the streaks by a different amount on each board, so that the
        // grain does not run straight on from one to the next. Places past 1 are fine, as the
        // noise wraps.
        const float streak = fine.At({at.x + joints[size_t(row)], at.y}) * 0.7f + along.At(at) * 0.3f;
        // A streak of 0.5 leaves the board's colour as it is. With a grain of 0.2, brightness
        // ranges from 0.8 to 1.2, and a streak of 0.75 gives 1.1.
        return Shade(boards[size_t(row)], 1.f + grain * (streak - 0.5f) * 2.f);
    });
}

void DrawGrass(const Asset& layer, Image& image, RandomGenerator& random) {
    Painter painter(image);
    const auto colors = ColorsOf(layer, {Rgb(0x4f9a3a), Rgb(0x6cbf4a), Rgb(0x3d7f2c)});
    const int blades = layer.Get("blades", 500);
    // Length is a share of the picture's height, but width is in pixels, so blades look thinner on
    // a larger picture.
    const float length = layer.Get("length", 0.12f) * float(image.height), width = layer.Get("width", 1.5f);
    const Vec2 size = painter.Size();
    for (int i = 0; i < blades; ++i) {
        // Braces fix the order of evaluation, x before y; with parentheses the compiler could draw
        // them either way round.
        const Vec2 root{random.Range(0.f, size.x), random.Range(0.f, size.y)};
        const float lean = random.Range(-0.5f, 0.5f);
        // y grows downward, so -1 points the blade up. At 256 pixels and the default length, a
        // blade rises between about 18 and 31 pixels.
        const Vec2 tip = root + Vec2(lean, -1.f) * length * random.Range(0.6f, 1.f);
        // Picked before the copies are drawn, so that both parts of a blade cut by an edge have
        // one colour.
        const Color color = Pick(random, colors, 0.1f);
        // Drawn again a picture away wherever it crosses an edge, so that the grass tiles.
        for (float dy : {-size.y, 0.f, size.y}) {
            for (float dx : {-size.x, 0.f, size.x}) {
                const Vec2 shift{dx, dy};
                const Vec2 low = glm::min(root, tip) + shift, high = glm::max(root, tip) + shift;
                // Skips copies that lie more than a blade's width outside the picture.
                if (high.x < -width || high.y < -width || low.x > size.x + width || low.y > size.y + width) continue;
                painter.Line(root + shift, tip + shift, width, color);
            }
        }
    }
}

// Eyes, brows and mouth are each drawn just when the layer has that member. Their places and sizes
// are shares of the picture, so a face keeps its proportions at another resolution.
void DrawFace(const Asset& layer, Image& image) {
    Painter painter(image);
    const Vec2 size = painter.Size();
    if (const auto eyes = layer.Find("eyes")) {
        eyes->AllowOnly({"y", "spacing", "size", "white", "pupil", "pupilSize", "look"});
        const float y = eyes->Get("y", 0.42f) * size.y, spacing = eyes->Get("spacing", 0.36f) * size.x;
        // "size" is the full width and height of an eye, halved here into radii.
        const Vec2 radii = eyes->Get("size", Vec2(0.17f, 0.2f)) * size / 2.f;
        const Vec2 look = eyes->Get("look", Vec2(0.f));
        const float pupil = eyes->Get("pupilSize", 0.5f);
        for (float side : {-1.f, 1.f}) {
            const Vec2 center{size.x / 2.f + side * spacing / 2.f, y};
            painter.Ellipse(center, radii, eyes->Get("white", colors::kWhite));
            // The offset is scaled by the room the pupil leaves: at a size of 0.5, a look of 1
            // along one axis moves it by half a radius, and its rim just touches that of the
            // white.
            painter.Ellipse(center + look * radii * (1.f - pupil), radii * pupil, eyes->Get("pupil", Rgb(0x141414)));
        }
    }
    if (const auto brows = layer.Find("brows")) {
        brows->AllowOnly({"y", "spacing", "length", "width", "angle", "color"});
        const float y = brows->Get("y", 0.25f) * size.y, spacing = brows->Get("spacing", 0.36f) * size.x;
        const float half = brows->Get("length", 0.2f) * size.x / 2.f, width = brows->Get("width", 0.045f) * size.y;
        // How far each end rises or falls from the centre. The brow's level extent stays the same
        // at any angle, so a steeper brow is a longer line.
        const float tilt = std::tan(brows->Get("angle", 0.f) * kDegToRad) * half;
        for (float side : {-1.f, 1.f}) {
            const Vec2 center{size.x / 2.f + side * spacing / 2.f, y};
            // The inner end lies toward the middle; a positive angle lowers it for a scowl.
            painter.Line(center + Vec2(-side * half, tilt), center + Vec2(side * half, -tilt), width,
                         brows->Get("color", Rgb(0x2b1d14)));
        }
    }
    if (const auto mouth = layer.Find("mouth")) {
        mouth->AllowOnly({"y", "width", "height", "shape", "line", "color"});
        enum class Shape { Smile, Frown, Flat, Open };
        const Shape shape =
            mouth->Has("shape")
                ? (*mouth)["shape"].OneOf<Shape>(
                      {{"smile", Shape::Smile}, {"frown", Shape::Frown}, {"flat", Shape::Flat}, {"open", Shape::Open}})
                : Shape::Smile;
        const Vec2 center{size.x / 2.f, mouth->Get("y", 0.7f) * size.y};
        // `x` is half the mouth's width, but `y` is its full height: an open mouth hangs down that
        // far from `center`, and a curved one spans it from corners to middle.
        const Vec2 half{mouth->Get("width", 0.4f) * size.x / 2.f, mouth->Get("height", 0.12f) * size.y};
        const Color color = mouth->Get("color", Rgb(0x5b1a1a));
        if (shape == Shape::Open) {
            // The lower half of an ellipse, with its flat side at `center.y`, from which the teeth
            // hang.
            painter.Shape(center - Vec2(half.x, 0.f), center + half, color, [&](const Vec2& p) {
                const Vec2 d = (p - center) / half;
                return d.y >= 0.f && dot(d, d) <= 1.f;
            });
            // "teeth" is a member of the layer, beside "mouth", and is looked up just for an open
            // mouth.
            if (const auto teeth = layer.Find("teeth")) {
                teeth->AllowOnly({"count", "size", "sharp", "color"});
                const int count = teeth->Get("count", 6);
                // Checked before the division by `count` below.
                if (count < 1) (*teeth)["count"].Fail("must be 1 or more");
                // The row takes up 0.9 of the mouth's width, centred. For a default mouth 102.4
                // pixels wide, six teeth get 15.36 pixels each.
                const float tall = teeth->Get("size", 0.35f) * half.y, wide = 2.f * half.x * 0.9f / float(count);
                const bool sharp = teeth->Get("sharp", false);
                const Color white = teeth->Get("color", Rgb(0xfff8e0));
                for (int i = 0; i < count; ++i) {
                    const float left = center.x - half.x * 0.9f + float(i) * wide;
                    if (sharp) {
                        painter.Triangle({left, center.y}, {left + wide, center.y},
                                         {left + wide / 2.f, center.y + tall}, white);
                    } else {
                        painter.RoundedBox({left + wide * 0.06f, center.y}, {left + wide * 0.94f, center.y + tall},
                                           wide * 0.2f, white);
                    }
                }
            }
        } else {
            // A smile bends down in the middle; the line is a parabola through the corners.
            constexpr int kPoints = 12;
            const float bend = shape == Shape::Smile ? half.y : shape == Shape::Frown ? -half.y : 0.f;
            std::vector<Vec2> points;
            for (int i = 0; i <= kPoints; ++i) {
                const float t = float(i) / kPoints * 2.f - 1.f;
                // `t` runs from -1 to 1. The corners lie half of `bend` above the centre and the
                // middle half of it below, so the curve stays centred on "y"; a negative bend
                // turns it over, and zero makes it flat.
                points.push_back(center + Vec2(t * half.x, bend * (1.f - t * t) - bend / 2.f));
            }
            painter.Polyline(points, mouth->Get("line", 0.04f) * size.y, color);
        }
    }
}

}  // namespace

Image DrawTexture(const Asset& recipe) {
    // "filter", "wrap" and "mipmaps" are accepted but not read here; they have no effect on the
    // pixels.
    recipe.AllowOnly({"size", "seed", "filter", "wrap", "mipmaps", "layers"});
    const Vec2i size = SizeOf(recipe);
    const int seed = recipe.Get("seed", 0);
    Image picture(size.x, size.y, colors::kClear);
    const auto layers = recipe.Items("layers");
    if (layers.empty()) recipe.Fail("has no \"layers\" to draw");
    // The index goes into the low bits of the layer's seed, under the recipe's seed: seed 3 and
    // layer 2 give 3 * 65536 + 2 = 196610. Moving a random layer to another place in the list
    // therefore changes how it looks.
    for (size_t i = 0; i < layers.size(); ++i) {
        const Asset& layer = layers[i];
        // Each layer draws from its own sequence, so that a change to one layer leaves the others as they were.
        RandomGenerator random(uint64_t(uint32_t(seed)) << 16 | i);
        // Drawing on a blank image first lets "opacity" fade the layer as a whole; shapes that
        // overlap within it do not show through one another because of it.
        Image drawn(size.x, size.y, colors::kClear);
        enum class Kind { Fill, Noise, Gradient, Checker, Stripes, Bricks, Planks, Tiles, Grass, Face };
        const Kind kind = layer["draw"].OneOf<Kind>({{"fill", Kind::Fill},
                                                     {"noise", Kind::Noise},
                                                     {"gradient", Kind::Gradient},
                                                     {"checker", Kind::Checker},
                                                     {"stripes", Kind::Stripes},
                                                     {"bricks", Kind::Bricks},
                                                     {"planks", Kind::Planks},
                                                     {"tiles", Kind::Tiles},
                                                     {"grass", Kind::Grass},
                                                     {"face", Kind::Face}});
        switch (kind) {
            case Kind::Fill: Painter(drawn).Fill(layer.Get<Color>("color")); break;
            case Kind::Noise: DrawNoise(layer, drawn, random); break;
            case Kind::Gradient: DrawGradient(layer, drawn); break;
            case Kind::Checker: DrawChecker(layer, drawn); break;
            case Kind::Stripes: DrawStripes(layer, drawn); break;
            case Kind::Bricks: DrawBricks(layer, drawn, random); break;
            case Kind::Planks: DrawPlanks(layer, drawn, random); break;
            case Kind::Tiles: DrawTiles(layer, drawn, random); break;
            case Kind::Grass: DrawGrass(layer, drawn, random); break;
            case Kind::Face: DrawFace(layer, drawn); break;
        }
        const float opacity = Clamp01(layer.Get("opacity", 1.f));
        Painter over(picture);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) over.Blend(x, y, drawn.Pixel(x, y), opacity);
        }
    }
    return picture;
}

}  // namespace content
