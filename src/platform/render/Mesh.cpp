/*
 * Holds vertex streams side by side, with triangles as index lists per sub-mesh, and builds the
 * basic shapes. The setters replace a whole stream, while `Append` adds another mesh's vertices
 * and one of its sub-meshes. Indices are checked against the positions present, so positions are
 * set before indices, as each shape builder does. Every change to the data ends in `Changed`.
 */
#include "platform/render/Mesh.h"

#include <array>
#include <stdexcept>

namespace platform {

// The bounds are rebuilt from nothing, so they shrink as well as grow.
void Mesh::SetPositions(std::vector<Vec3> newPositions) {
    positions = std::move(newPositions);
    bounds = {};
    for (const Vec3& position : positions) bounds.Include(position);
    Changed();
}

void Mesh::SetNormals(std::vector<Vec3> newNormals) {
    normals = std::move(newNormals);
    Changed();
}

void Mesh::SetUvs(std::vector<Vec2> newUvs) {
    uvs = std::move(newUvs);
    Changed();
}

void Mesh::SetColors(std::vector<Color> newColors) {
    colors = std::move(newColors);
    Changed();
}

// Both checks come before any change, so a list that throws leaves the mesh as it was. An index of
// 3 needs at least four positions.
void Mesh::SetIndices(std::vector<uint32_t> indices, size_t subMesh) {
    if (indices.size() % 3 != 0) throw std::invalid_argument("a mesh's indices come in threes");
    for (uint32_t index : indices) {
        if (index >= positions.size()) throw std::out_of_range("a mesh index points past its positions");
    }
    // Setting sub-mesh 2 of a mesh that has none also creates 0 and 1, both empty.
    if (subMesh >= subMeshes.size()) subMeshes.resize(subMesh + 1);
    subMeshes[subMesh] = std::move(indices);
    Changed();
}

// Copies all of the other mesh's vertices, even those that the chosen sub-mesh does not use, so
// its indices need only a constant offset.
void Mesh::Append(const Mesh& other, const Mat4& transform, size_t fromSubMesh, size_t subMesh) {
    const size_t base = positions.size();
    const size_t added = other.positions.size();
    // The inverse transpose keeps normals at right angles to a surface under uneven scale:
    // doubling x turns the direction (1, 1, 0) into (0.5, 1, 0), before it is normalized.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A stream is kept when either side has it; the side without it is filled with a neutral value.
    const bool hasNormals = !normals.empty() || !other.normals.empty();
    const bool hasUvs = !uvs.empty() || !other.uvs.empty();
    const bool hasColors = !colors.empty() || !other.colors.empty();
    // Fills in the vertices that were here before, so that each stream kept stays as long as the
    // positions.
    if (hasNormals) normals.resize(base, kUp);
    if (hasUvs) uvs.resize(base, Vec2(0.f));
    if (hasColors) colors.resize(base, colors::kWhite);
    for (size_t i = 0; i < added; ++i) {
        positions.push_back(Vec3(transform * Vec4(other.positions[i], 1.f)));
        bounds.Include(positions.back());
        if (hasNormals) normals.push_back(other.normals.empty() ? kUp : Normalize(normalMatrix * other.normals[i]));
        if (hasUvs) uvs.push_back(other.uvs.empty() ? Vec2(0.f) : other.uvs[i]);
        if (hasColors) colors.push_back(other.colors.empty() ? colors::kWhite : other.colors[i]);
    }
    if (subMesh >= subMeshes.size()) subMeshes.resize(subMesh + 1);
    // Indices shift by the number of earlier vertices: with 24 already here, index 3 becomes 27. A
    // source sub-mesh that does not exist adds vertices but no triangles.
    if (fromSubMesh < other.subMeshes.size()) {
        for (uint32_t index : other.subMeshes[fromSubMesh]) subMeshes[subMesh].push_back(uint32_t(base + index));
    }
    Changed();
}

// Faces share no vertices, since each corner needs a different normal on each of its three faces:
// 24 vertices and 36 indices.
std::shared_ptr<Mesh> Mesh::Box(const Vec3& size) {
    // Each face: its normal and two axes along it, chosen so that the corners run clockwise seen from outside.
    struct Face {
        Vec3 normal, right, up;
    };
    static const std::array<Face, 6> kFaces{{
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    }};
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;
    const Vec3 half = size / 2.f;
    for (const Face& face : kFaces) {
        const auto base = uint32_t(positions.size());
        const Vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (const Vec2& corner : corners) {
            // The sum is -1 or 1 on each axis, then scaled. For size (2, 4, 6), the first face's
            // corner (-1, 1) gives (-1, 1, -1) and so (-1, 2, -3).
            positions.push_back((face.normal + face.right * corner.x + face.up * corner.y) * half);
            normals.push_back(face.normal);
            // The texture's v runs downwards: the corner (-1, 1), at the upper left, gets (0, 0).
            uvs.push_back({(corner.x + 1.f) / 2.f, (1.f - corner.y) / 2.f});
        }
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUvs(std::move(uvs));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

// Lies in the XY plane around the origin with its normals along `-kForward`; v is 0 along the top
// edge.
std::shared_ptr<Mesh> Mesh::Quad(const Vec2& size) {
    const Vec2 half = size / 2.f;
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions({{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}});
    mesh->SetNormals(std::vector<Vec3>(4, -kForward));
    mesh->SetUvs({{0, 1}, {0, 0}, {1, 0}, {1, 1}});
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

// Lays out rings from the top pole to the bottom one. With 8 segments there are 4 rings of
// squares, so 5 rows of 9 vertices, 45 in all. Fewer than 3 segments would enclose no volume, so
// the count is raised to 3.
std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments) {
    segments = std::max(segments, 3);
    const int rings = std::max(segments / 2, 2);
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    for (int ring = 0; ring <= rings; ++ring) {
        const float v = float(ring) / float(rings);
        const float polar = v * kPi;
        // The last vertex of a row repeats the first one's place with u = 1; sharing one vertex
        // would squeeze the whole texture backwards into the last segment.
        for (int segment = 0; segment <= segments; ++segment) {
            const float u = float(segment) / float(segments);
            const float azimuth = u * 2.f * kPi;
            const Vec3 normal{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                              std::sin(polar) * std::sin(azimuth)};
            positions.push_back(normal * radius);
            normals.push_back(normal);
            uvs.push_back({u, v});
        }
    }
    std::vector<uint32_t> indices;
    const auto stride = uint32_t(segments + 1);
    for (uint32_t ring = 0; ring < uint32_t(rings); ++ring) {
        for (uint32_t segment = 0; segment < uint32_t(segments); ++segment) {
            // `b` is directly below `a`. With a stride of 9, ring 1 and segment 2 give a = 11 and
            // b = 20, so the triangles are 11, 12, 21 and 11, 21, 20.
            const uint32_t a = ring * stride + segment;
            const uint32_t b = a + stride;
            // The rings at the poles are points, where half of each square would have no area.
            if (ring > 0) indices.insert(indices.end(), {a, a + 1, b + 1});
            if (ring + 1 < uint32_t(rings)) indices.insert(indices.end(), {a, b + 1, b});
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUvs(std::move(uvs));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

// Builds the side first, then a fan for each cap. The caps have vertices of their own because
// their normals point along the axis rather than outwards.
std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;
    const float half = height / 2.f;
    for (int segment = 0; segment <= segments; ++segment) {
        const float u = float(segment) / float(segments);
        const float angle = u * 2.f * kPi;
        const Vec3 normal{std::cos(angle), 0.f, std::sin(angle)};
        // Vertices go in pairs, the even index at the top and the odd one below it, which the
        // index arithmetic that follows relies on.
        positions.push_back(normal * radius + kUp * half);
        positions.push_back(normal * radius - kUp * half);
        normals.insert(normals.end(), {normal, normal});
        uvs.insert(uvs.end(), {{u, 0.f}, {u, 1.f}});
    }
    for (uint32_t segment = 0; segment < uint32_t(segments); ++segment) {
        // Segment 1 starts at vertex 2 and joins the next pair: triangles 2, 4, 5 and 2, 5, 3.
        const uint32_t top = segment * 2;
        indices.insert(indices.end(), {top, top + 2, top + 3, top, top + 3, top + 1});
    }
    for (const float side : {1.f, -1.f}) {
        const auto center = uint32_t(positions.size());
        positions.push_back(kUp * half * side);
        normals.push_back(kUp * side);
        uvs.push_back({0.5f, 0.5f});
        for (int segment = 0; segment <= segments; ++segment) {
            const float angle = float(segment) / float(segments) * 2.f * kPi;
            positions.push_back(Vec3{std::cos(angle) * radius, half * side, std::sin(angle) * radius});
            normals.push_back(kUp * side);
            // Maps the cap to the circle that fits in the texture: angle 0 gives (1, 0.5) and a
            // quarter turn gives (0.5, 0).
            uvs.push_back({0.5f + std::cos(angle) / 2.f, 0.5f - std::sin(angle) / 2.f});
        }
        for (uint32_t segment = 0; segment < uint32_t(segments); ++segment) {
            const uint32_t a = center + 1 + segment;
            // The two caps are seen from opposite sides, so their corners run in opposite orders
            // for both to face outwards.
            if (side > 0) {
                indices.insert(indices.end(), {center, a + 1, a});
            } else {
                indices.insert(indices.end(), {center, a, a + 1});
            }
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUvs(std::move(uvs));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

}  // namespace platform
