/*
 * Draws geometry into an image on the CPU, seen straight along z without perspective, with smaller
 * z nearer to the viewer. Add collects solids; Draw fits their common bounds into the picture,
 * then fills each triangle pixel by pixel against a depth buffer, mixing vertex colour, texture
 * and one fixed light. The drawing keeps only pointers, so geometries and textures must outlive
 * the last call of Draw.
 */
#include "content/kit/FlatDrawing.h"

namespace content {

namespace {

constexpr float kAmbient = 0.45f;  ///< Light that reaches faces turned away from the sun.
// Points left, up and toward the viewer, whose side is negative z.
const Vec3 kTowardLight = Normalize(Vec3(-0.6f, 0.8f, -0.7f));

Color Sample(const Image& texture, const Vec2& uv) {
    // Takes the nearest texel. The clamp keeps u = 1 inside: with a width of 4 it gives 4, drawn
    // back to 3.
    const int x = std::clamp(int(uv.x * float(texture.width)), 0, texture.width - 1);
    const int y = std::clamp(int(uv.y * float(texture.height)), 0, texture.height - 1);
    return texture.Pixel(x, y);
}

}  // namespace

FlatDrawing::FlatDrawing(Vec2i size, float margin) : size(size), margin(margin) {}

void FlatDrawing::Add(const Geometry& geometry, const Image* texture) {
    // An empty image is treated as none, since Sample needs at least one pixel to clamp to.
    solids.push_back({&geometry, texture && !texture->IsEmpty() ? texture : nullptr});
}

Image FlatDrawing::Draw(const Color& background) const {
    Image picture(size.x, size.y, background);
    Bounds bounds;
    for (const Solid& solid : solids) bounds.Include(solid.geometry->LocalBounds());
    if (bounds.IsEmpty() || size.x <= 0 || size.y <= 0) return picture;
    // The floor keeps the division below from hitting zero when everything lies in a line or a
    // point.
    const Vec2 extent = glm::max(Vec2(bounds.Size()), Vec2(1e-4f));
    const Vec2 room = Vec2(size) * (1.f - 2.f * margin);
    // One scale for both axes keeps the proportions. For 100 by 200 pixels, a margin of 0.1 and an
    // extent of 2 by 2, the room is 80 by 160 and the scale is 40, not 80.
    const float scale = std::min(room.x / extent.x, room.y / extent.y);
    const Vec2 middle = Vec2(bounds.Center());
    // Pixels with y down, from a point of view space with y up.
    const auto toPixels = [&](const Vec3& p) {
        return Vec2(float(size.x) / 2.f + (p.x - middle.x) * scale, float(size.y) / 2.f - (p.y - middle.y) * scale);
    };
    std::vector<float> depth(size_t(size.x) * size_t(size.y), kInfinity);
    for (const Solid& solid : solids) {
        const Geometry& g = *solid.geometry;
        for (size_t i = 0; i + 2 < g.indices.size(); i += 3) {
            const uint32_t corner[3] = {g.indices[i], g.indices[i + 1], g.indices[i + 2]};
            Vec2 at[3];
            for (int k = 0; k < 3; ++k) at[k] = toPixels(g.positions[corner[k]]);
            const float area = (at[1].x - at[0].x) * (at[2].y - at[0].y) - (at[1].y - at[0].y) * (at[2].x - at[0].x);
            // Twice the signed area. Triangles seen edge-on are skipped, as the weights are
            // divided by it; that division also makes them positive inside for either winding, so
            // both sides of a face are drawn.
            if (std::abs(area) < 1e-8f) continue;
            const Vec2 low = glm::max(glm::floor(glm::min(at[0], glm::min(at[1], at[2]))), Vec2(0.f));
            // Clipped to the picture, so the pixel and depth indices stay in range; a triangle
            // wholly outside leaves an empty loop.
            const Vec2 high = glm::min(glm::ceil(glm::max(at[0], glm::max(at[1], at[2]))), Vec2(size) - 1.f);
            for (int y = int(low.y); y <= int(high.y); ++y) {
                for (int x = int(low.x); x <= int(high.x); ++x) {
                    const Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
                    // Barycentric weights of the pixel's centre; all of one sign inside.
                    const float w0 = ((at[1].x - p.x) * (at[2].y - p.y) - (at[1].y - p.y) * (at[2].x - p.x)) / area;
                    const float w1 = ((at[2].x - p.x) * (at[0].y - p.y) - (at[2].y - p.y) * (at[0].x - p.x)) / area;
                    const float w2 = 1.f - w0 - w1;
                    if (w0 < 0.f || w1 < 0.f || w2 < 0.f) continue;
                    const float z =
                        w0 * g.positions[corner[0]].z + w1 * g.positions[corner[1]].z + w2 * g.positions[corner[2]].z;
                    float& nearest = depth[size_t(y) * size_t(size.x) + size_t(x)];
                    // At equal depth the pixel drawn first stays.
                    if (z >= nearest) continue;
                    nearest = z;
                    const Vec3 normal =
                        Normalize(w0 * g.normals[corner[0]] + w1 * g.normals[corner[1]] + w2 * g.normals[corner[2]]);
                    Color color = w0 * g.colors[corner[0]] + w1 * g.colors[corner[1]] + w2 * g.colors[corner[2]];
                    if (solid.texture) {
                        color *= Sample(*solid.texture,
                                        w0 * g.uvs[corner[0]] + w1 * g.uvs[corner[1]] + w2 * g.uvs[corner[2]]);
                    }
                    // Runs from 0.45 for faces turned away to 1 for those facing the light; a dot
                    // product of 0.5 gives 0.725.
                    const float light = kAmbient + (1.f - kAmbient) * std::max(0.f, dot(normal, kTowardLight));
                    // Alpha is written as 1, so see-through colours and textures come out opaque.
                    picture.SetPixel(x, y, Color(Vec3(color) * light, 1.f));
                }
            }
        }
    }
    return picture;
}

}  // namespace content
