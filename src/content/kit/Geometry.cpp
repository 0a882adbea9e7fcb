#include "content/kit/Geometry.h"

#include <array>

namespace content {

namespace {

constexpr int kSegments = 16;    ///< Steps round a curved solid: round enough for chunky toys, and cheap.
constexpr int kCornerSteps = 2;  ///< Steps round each rounded edge of a box.

/// A side of a box: its outward normal and two axes along it, chosen so that corners run clockwise seen from outside.
struct Face {
    Vec3 normal, right, up;
};
constexpr std::array<Face, 6> kFaces{{
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
}};

/// Adds the two triangles of the quad whose corners are given clockwise from the bottom left as seen from its front.
void Quad(Geometry& geometry, uint32_t bottomLeft, uint32_t topLeft, uint32_t topRight, uint32_t bottomRight) {
    geometry.indices.insert(geometry.indices.end(), {bottomLeft, topLeft, topRight, bottomLeft, topRight, bottomRight});
}

uint32_t Corner(Geometry& geometry, const Vec3& position, const Vec3& normal, const Vec2& uv) {
    geometry.positions.push_back(position);
    geometry.normals.push_back(normal);
    geometry.uvs.push_back(uv);
    geometry.colors.push_back(colors::kWhite);
    return uint32_t(geometry.positions.size() - 1);
}

/// A box whose edges are quarter cylinders and whose corners are eighths of a ball of `radius`. Each face is a grid
/// that runs from one edge's curve over a flat middle of no width in the grid to the other edge's curve, so the flat
/// parts cost two triangles and neighbouring faces meet exactly.
Geometry RoundedBox(const Vec3& size, float radius) {
    Geometry geometry;
    const Vec3 half = size / 2.f;
    radius = std::clamp(radius, 0.f, std::min({half.x, half.y, half.z}));
    const Vec3 core = half - radius;
    const int steps = radius > 0.f ? kCornerSteps : 0;
    // Along each axis of a face: where on the cube of directions, and on which side of the middle.
    std::vector<std::pair<float, float>> line;
    for (int i = 0; i <= steps; ++i) {
        const float angle = steps ? 45.f * float(steps - i) / float(steps) : 0.f;
        line.emplace_back(-std::tan(angle * kDegToRad), -1.f);
    }
    for (int i = 0; i <= steps; ++i) {
        const float angle = steps ? 45.f * float(i) / float(steps) : 0.f;
        line.emplace_back(std::tan(angle * kDegToRad), 1.f);
    }
    const auto count = uint32_t(line.size());
    for (const Face& face : kFaces) {
        const auto base = uint32_t(geometry.positions.size());
        for (const auto& [b, upSide] : line) {
            for (const auto& [a, rightSide] : line) {
                const Vec3 direction = Normalize(face.normal + face.right * a + face.up * b);
                const Vec3 side = face.normal + face.right * rightSide + face.up * upSide;
                const Vec3 position = direction * radius + core * side;
                const float across = dot(position, face.right) / dot(glm::abs(face.right), size);
                const float down = dot(position, face.up) / dot(glm::abs(face.up), size);
                Corner(geometry, position, direction, {across + 0.5f, 0.5f - down});
            }
        }
        for (uint32_t row = 0; row + 1 < count; ++row) {
            for (uint32_t column = 0; column + 1 < count; ++column) {
                const uint32_t at = base + row * count + column;
                Quad(geometry, at, at + count, at + count + 1, at + 1);
            }
        }
    }
    return geometry;
}

Geometry Box(const Vec3& size) {
    Geometry geometry;
    const Vec3 half = size / 2.f;
    for (const Face& face : kFaces) {
        const auto base = uint32_t(geometry.positions.size());
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            Corner(geometry, (face.normal + face.right * corner.x + face.up * corner.y) * half, face.normal,
                   {(corner.x + 1.f) / 2.f, (1.f - corner.y) / 2.f});
        }
        Quad(geometry, base, base + 1, base + 2, base + 3);
    }
    return geometry;
}

/// A ball stretched to `size`: a rounded box of no flat parts, its normals bent by the stretch.
Geometry Sphere(const Vec3& size) {
    constexpr float kUnit = 2.f;
    Geometry geometry = RoundedBox(Vec3(kUnit), kUnit / 2.f);
    const Vec3 scale = size / kUnit;
    for (size_t i = 0; i < geometry.positions.size(); ++i) {
        geometry.positions[i] *= scale;
        geometry.normals[i] = Normalize(geometry.normals[i] / scale);
    }
    return geometry;
}

/// Rings round the y axis from top to bottom, each a height, a radius and the slope of its normal; the solid is
/// closed by flat caps where the top or bottom ring has a radius.
Geometry Lathe(const Vec3& size, const std::vector<std::array<float, 4>>& rings, const std::vector<float>& us) {
    // Each ring: height, share of the radius, normal's rise and normal's reach out.
    Geometry geometry;
    const Vec2 radii = glm::max(Vec2(size.x, size.z) / 2.f, Vec2(1e-5f));
    const auto count = uint32_t(kSegments + 1);
    for (size_t r = 0; r < rings.size(); ++r) {
        const auto& [height, share, rise, reach] = rings[r];
        for (uint32_t s = 0; s < count; ++s) {
            const float angle = float(s) / float(kSegments) * 2.f * kPi;
            const Vec2 round{std::cos(angle), std::sin(angle)};
            // Out from an upright ellipse is along its gradient, which leans toward the narrower side.
            const Vec3 out = Normalize(Vec3(round.x / radii.x, 0.f, round.y / radii.y));
            const Vec3 normal = Normalize(out * reach + kUp * rise);
            Corner(geometry, {round.x * radii.x * share, height, round.y * radii.y * share}, normal,
                   {float(s) / float(kSegments), us[r]});
        }
    }
    for (uint32_t r = 0; r + 1 < uint32_t(rings.size()); ++r) {
        for (uint32_t s = 0; s < uint32_t(kSegments); ++s) {
            const uint32_t a = r * count + s, b = a + count;
            Quad(geometry, b, a, a + 1, b + 1);
        }
    }
    for (const bool top : {true, false}) {
        const auto& ring = top ? rings.front() : rings.back();
        if (ring[1] <= 0.f) continue;
        const Vec3 normal = top ? kUp : -kUp;
        const uint32_t center = Corner(geometry, {0.f, ring[0], 0.f}, normal, {0.5f, 0.5f});
        for (uint32_t s = 0; s < uint32_t(kSegments); ++s) {
            const auto at = [&](uint32_t step) {
                const float angle = float(step) / float(kSegments) * 2.f * kPi;
                return Corner(geometry,
                              {std::cos(angle) * radii.x * ring[1], ring[0], std::sin(angle) * radii.y * ring[1]},
                              normal, {0.5f + std::cos(angle) / 2.f, 0.5f - std::sin(angle) / 2.f});
            };
            const uint32_t a = at(s), b = at(s + 1);
            geometry.indices.insert(geometry.indices.end(), top ? std::initializer_list<uint32_t>{center, b, a}
                                                                : std::initializer_list<uint32_t>{center, a, b});
        }
    }
    return geometry;
}

Geometry Cylinder(const Vec3& size) {
    const float half = size.y / 2.f;
    return Lathe(size, {{half, 1.f, 0.f, 1.f}, {-half, 1.f, 0.f, 1.f}}, {0.f, 1.f});
}

Geometry Cone(const Vec3& size) {
    const float half = size.y / 2.f;
    // The side's normal leans up by the slope of the side: radius over height.
    const float rise = size.x / 2.f / std::max(size.y, 1e-4f);
    return Lathe(size, {{half, 0.f, rise, 1.f}, {-half, 1.f, rise, 1.f}}, {0.f, 1.f});
}

Geometry Capsule(const Vec3& size) {
    const float radius = std::min(size.x, size.z) / 2.f;
    const float straight = std::max(0.f, size.y / 2.f - radius);
    const float cap = std::min(radius, size.y / 2.f);
    std::vector<std::array<float, 4>> rings;
    std::vector<float> us;
    constexpr int kCapSteps = kSegments / 4;
    for (const bool top : {true, false}) {
        for (int i = 0; i <= kCapSteps; ++i) {
            // From the pole to the equator on top, and from the equator to the pole below.
            const float t = float(top ? i : kCapSteps - i) / float(kCapSteps);
            const float angle = (1.f - t) * kPi / 2.f * (top ? 1.f : -1.f);
            const float height = (top ? straight : -straight) + std::sin(angle) * cap;
            rings.push_back({height, std::cos(angle), std::sin(angle), std::cos(angle)});
            us.push_back(0.5f - height / std::max(size.y, 1e-4f));
        }
    }
    return Lathe(size, rings, us);
}

Geometry Wedge(const Vec3& size) {
    Geometry geometry;
    const Vec3 h = size / 2.f;
    const Vec3 slope = Normalize(Vec3(0.f, size.z, size.y));
    const auto face = [&](std::array<Vec3, 4> corners, const Vec3& normal) {
        const auto base = uint32_t(geometry.positions.size());
        const Vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        for (int i = 0; i < 4; ++i) Corner(geometry, corners[size_t(i)], normal, uvs[i]);
        Quad(geometry, base, base + 1, base + 2, base + 3);
    };
    const auto triangle = [&](std::array<Vec3, 3> corners, const Vec3& normal) {
        const auto base = uint32_t(geometry.positions.size());
        const Vec2 uvs[3] = {{0, 1}, {0, 0}, {1, 1}};
        for (int i = 0; i < 3; ++i) Corner(geometry, corners[size_t(i)], normal, uvs[i]);
        geometry.indices.insert(geometry.indices.end(), {base, base + 1, base + 2});
    };
    face({Vec3(-h.x, -h.y, -h.z), Vec3(-h.x, h.y, -h.z), Vec3(h.x, h.y, -h.z), Vec3(h.x, -h.y, -h.z)}, -kForward);
    face({Vec3(-h.x, -h.y, h.z), Vec3(-h.x, -h.y, -h.z), Vec3(h.x, -h.y, -h.z), Vec3(h.x, -h.y, h.z)}, -kUp);
    face({Vec3(-h.x, h.y, -h.z), Vec3(-h.x, -h.y, h.z), Vec3(h.x, -h.y, h.z), Vec3(h.x, h.y, -h.z)}, slope);
    triangle({Vec3(h.x, -h.y, -h.z), Vec3(h.x, h.y, -h.z), Vec3(h.x, -h.y, h.z)}, kRight);
    triangle({Vec3(-h.x, -h.y, h.z), Vec3(-h.x, h.y, -h.z), Vec3(-h.x, -h.y, -h.z)}, -kRight);
    return geometry;
}

}  // namespace

Geometry Geometry::Make(PartShape shape, const Vec3& size, float round) {
    switch (shape) {
        case PartShape::Box: return Box(size);
        case PartShape::RoundedBox: return RoundedBox(size, round);
        case PartShape::Sphere: return Sphere(size);
        case PartShape::Cylinder: return Cylinder(size);
        case PartShape::Capsule: return Capsule(size);
        case PartShape::Cone: return Cone(size);
        case PartShape::Wedge: return Wedge(size);
    }
    return {};
}

void Geometry::Append(const Geometry& other, const Mat4& transform, const Color& tint) {
    const auto base = uint32_t(positions.size());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(Vec3(transform * Vec4(other.positions[i], 1.f)));
        normals.push_back(Normalize(normalMatrix * other.normals[i]));
        uvs.push_back(other.uvs[i]);
        colors.push_back(other.colors[i] * tint);
    }
    for (uint32_t index : other.indices) indices.push_back(base + index);
}

Bounds Geometry::LocalBounds() const {
    Bounds bounds;
    for (const Vec3& position : positions) bounds.Include(position);
    return bounds;
}

}  // namespace content
