/*
 * Builds the triangles of a sprite in the widget's own frame: one stretched box, a grid of up to
 * nine, a cropped box or a fan. `Build` picks the shape by `type`, and simple and filled images
 * first pass their rectangle through `Fitted`. The builders describe points as shares of the
 * sprite from its bottom left, and `UvAt` turns these into texture coordinates. Positions and
 * texture are cut by the same shares, so a partial fill uncovers the picture instead of squeezing
 * it.
 */
#include "platform/widgets/SpriteImage.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/widgets/RectTransform.h"

namespace platform {

namespace {
// The corners of the unit square round the middle of a radial fill, by their angle in degrees.
constexpr float kCornerAngles[] = {45.f, 135.f, 225.f, 315.f};

/// Where a ray from the middle of the square from (-1, -1) to (1, 1) leaves it.
Vec2 SquareEdge(float degrees) {
    const Vec2 direction(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
    // Dividing by the larger part puts that coordinate on 1 or -1: at 30 degrees, (0.866, 0.5)
    // becomes (1, 0.577).
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

// Angles run counterclockwise from the right, as the sine and cosine in `SquareEdge` take them.
float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 0.f;
        case FillOrigin::Top: return 90.f;
        case FillOrigin::Left: return 180.f;
        case FillOrigin::Bottom: return 270.f;
    }
    return 270.f;
}
}  // namespace

void SpriteImage::SetNativeSize() {
    if (sprite) GetRectTransform().SetSize(sprite->Size());
}

const Texture* SpriteImage::DrawnTexture() const {
    return sprite ? sprite->texture.get() : nullptr;
}

Vec2 SpriteImage::UvAt(const Vec2& share) const {
    if (!sprite || !sprite->texture) return share;
    const PixelRect area = sprite->Area();
    const Vec2 texture(float(sprite->texture->Width()), float(sprite->texture->Height()));
    // Texture rows count from the top while shares count from the bottom, hence the flip. An area
    // at y 10, 20 high, in a texture 100 high gives 0.3 at share 0 and 0.1 at share 1.
    return Vec2(float(area.x) + share.x * float(area.width), float(area.y) + (1.f - share.y) * float(area.height)) /
           texture;
}

Rect SpriteImage::Fitted(const Rect& rect) const {
    if (!preserveAspect || !sprite) return rect;
    const Vec2 natural = sprite->Size();
    if (natural.x <= 0.f || natural.y <= 0.f) return rect;
    // The smaller ratio keeps both sides inside: a 100 by 50 sprite in 200 by 200 is scaled by 2
    // to 200 by 100, with 50 left free above and below.
    const float scale = std::min(rect.size.x / natural.x, rect.size.y / natural.y);
    const Vec2 size = natural * scale;
    return {rect.Center() - size / 2.f, size};
}

void SpriteImage::Build(WidgetMesh& mesh, float) {
    const Rect rect = GetRectTransform().LocalRect();
    const Color drawn = DrawnColor();
    switch (type) {
        case ImageType::Simple:
            mesh.AddBox(Fitted(rect).min, Fitted(rect).Max(), UvAt({0, 0}), UvAt({1, 1}), drawn);
            break;
        case ImageType::Sliced: BuildSliced(mesh, rect, drawn); break;
        case ImageType::Filled: BuildFilled(mesh, Fitted(rect), drawn); break;
    }
}

void SpriteImage::BuildSliced(WidgetMesh& mesh, const Rect& rect, const Color& drawn) const {
    const Vec2 natural = sprite ? sprite->Size() : Vec2(0.f);
    Vec4 border = sprite ? sprite->border : Vec4(0.f);
    // Borders wider than the rectangle shrink together, so that opposite corners meet instead of overlapping.
    const Vec2 across(border.x + border.z, border.y + border.w);
    // One factor serves both axes, so corners keep their shape. Borders of 30 and 30 in a width of
    // 40 shrink by 2/3 to 20 each.
    const float shrink =
        std::min({1.f, across.x > 0.f ? rect.size.x / across.x : 1.f, across.y > 0.f ? rect.size.y / across.y : 1.f});
    const Vec4 placed = border * shrink;
    const float xs[] = {rect.min.x, rect.min.x + placed.x, rect.Max().x - placed.z, rect.Max().x};
    const float ys[] = {rect.min.y, rect.min.y + placed.y, rect.Max().y - placed.w, rect.Max().y};
    const auto share = [](float side, float size) { return size > 0.f ? side / size : 0.f; };
    // The texture is cut at the full borders, not the shrunken ones, so a smaller corner still
    // shows its whole picture.
    const float us[] = {0.f, share(border.x, natural.x), 1.f - share(border.z, natural.x), 1.f};
    const float vs[] = {0.f, share(border.y, natural.y), 1.f - share(border.w, natural.y), 1.f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A missing border makes a row or column of no width; with no borders at all only the
            // middle box is left.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            mesh.AddBox({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, UvAt({us[column], vs[row]}),
                        UvAt({us[column + 1], vs[row + 1]}), drawn);
        }
    }
}

void SpriteImage::BuildFilled(WidgetMesh& mesh, const Rect& rect, const Color& drawn) const {
    if (fillAmount <= 0.f) return;
    if (fillMethod == FillMethod::Radial360) return BuildRadial(mesh, rect, drawn);
    Vec2 low(0.f), high(1.f);
    const bool across = fillMethod == FillMethod::Horizontal;
    const int axis = across ? 0 : 1;
    // Only the far side is asked for, so an origin that belongs to the other axis fills from the
    // left or the bottom.
    const bool fromFar = across ? fillOrigin == FillOrigin::Right : fillOrigin == FillOrigin::Top;
    if (fromFar) {
        low[axis] = 1.f - fillAmount;
    } else {
        high[axis] = fillAmount;
    }
    mesh.AddBox(rect.min + low * rect.size, rect.min + high * rect.size, UvAt(low), UvAt(high), drawn);
}

void SpriteImage::BuildRadial(WidgetMesh& mesh, const Rect& rect, const Color& drawn) const {
    const float start = StartAngle(fillOrigin);
    const float sweep = fillAmount * 360.f;
    const float turn = fillClockwise ? -1.f : 1.f;
    // The filled part of the square is a fan from the middle through the square's corners that the sweep passes.
    std::vector<float> passed;
    for (const float corner : kCornerAngles) {
        // Degrees from the start to the corner, measured the way the fill turns. From the bottom
        // (270) clockwise, the corner at 225 lies at 45 and the one at 315 wraps to 315, so a
        // quarter fill passes just the first.
        const float along = Repeat((corner - start) * turn, 360.f);
        if (along > 0.f && along < sweep) passed.push_back(along);
    }
    // The corners are listed by angle, not in the order the sweep meets them, and the fan needs
    // its rim in sweep order.
    std::sort(passed.begin(), passed.end());
    std::vector<Vec2> rim{SquareEdge(start)};
    for (const float along : passed) rim.push_back(SquareEdge(start + turn * along));
    rim.push_back(SquareEdge(start + turn * sweep));

    const auto place = [&](const Vec2& square) { return rect.Center() + square * rect.size / 2.f; };
    const auto uv = [&](const Vec2& square) { return UvAt((square + 1.f) / 2.f); };
    // Indices count from the vertices already in the mesh, so this must be read before the middle
    // is added.
    const auto middle = uint32_t(mesh.vertices.size());
    mesh.vertices.push_back({place(Vec2(0.f)), uv(Vec2(0.f)), drawn});
    for (const Vec2& point : rim) mesh.vertices.push_back({place(point), uv(point), drawn});
    // Neighbouring rim points share a triangle with the middle. A full turn has the start, four
    // corners and the end, six points, and so five triangles.
    for (uint32_t i = 1; i < uint32_t(rim.size()); ++i) {
        for (const uint32_t corner : {middle, middle + i, middle + i + 1}) mesh.indices.push_back(corner);
    }
}

}  // namespace platform
