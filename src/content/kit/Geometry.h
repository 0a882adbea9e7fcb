#pragma once

#include <cstdint>
#include <vector>

#include "content/kit/Asset.h"
#include "platform/math/Bounds.h"

namespace content {

/// The solids that models are made of.
enum class PartShape : uint8_t {
    Box = 0,
    RoundedBox = 1,  ///< Its edges and corners rounded by a radius.
    Sphere = 2,      ///< Stretched to its size: an egg, a head, a hand.
    Cylinder = 3,    ///< Upright along y.
    Capsule = 4,     ///< Upright along y, its height including both round ends.
    Cone = 5,        ///< Its point at the top.
    Wedge = 6,       ///< Full height at the back (-z), sloping down to nothing at the front.
};

/// Triangles with a normal, a texture point and a colour at each corner, in one object's space. A triangle's front is
/// the side from which its corners run clockwise.
struct Geometry {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;  ///< (0, 0) is the top left of the texture.
    std::vector<Color> colors;
    std::vector<uint32_t> indices;  ///< Three a triangle.

    /// A solid of `size` (units across x, y and z) round the origin; `round` is the rounded box's radius in units.
    static Geometry Make(PartShape shape, const Vec3& size, float round = 0.f);

    /// Appends `other` moved by `transform`, its corners tinted by `tint`.
    void Append(const Geometry& other, const Mat4& transform, const Color& tint = colors::kWhite);
    /// The box round every corner.
    Bounds LocalBounds() const;
    /// Triangles, as the indices give them.
    size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace content
