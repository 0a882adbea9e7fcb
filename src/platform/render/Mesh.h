#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace platform {

/// Triangles built at run time, in the object's local space. Every corner has a position and may have a normal, a
/// texture coordinate ((0, 0) is the top left of the texture) and a colour; each sub-mesh is drawn with the material
/// of the renderer's slot of the same number. A triangle's front is the side from which its corners run clockwise.
class Mesh {
public:
    const std::vector<Vec3>& Positions() const { return positions; }
    const std::vector<Vec3>& Normals() const { return normals; }
    const std::vector<Vec2>& Uvs() const { return uvs; }
    const std::vector<Color>& Colors() const { return colors; }
    /// The bounds follow the positions.
    void SetPositions(std::vector<Vec3> newPositions);
    /// Empty, or one for each position; so for the others.
    void SetNormals(std::vector<Vec3> newNormals);
    void SetUvs(std::vector<Vec2> newUvs);
    void SetColors(std::vector<Color> newColors);

    size_t SubMeshCount() const { return subMeshes.size(); }
    const std::vector<uint32_t>& Indices(size_t subMesh = 0) const { return subMeshes.at(subMesh); }
    /// Three positions a triangle. Setting a sub-mesh past the last adds empty ones in between.
    void SetIndices(std::vector<uint32_t> indices, size_t subMesh = 0);

    const Bounds& LocalBounds() const { return bounds; }

    /// Appends `other` moved by `transform`, into sub-mesh `subMesh`, with colours and uvs filled where one side
    /// lacks them.
    void Append(const Mesh& other, const Mat4& transform, size_t fromSubMesh, size_t subMesh);

    /// A box round the origin with a face per side; each face's uvs span the whole texture.
    static std::shared_ptr<Mesh> Box(const Vec3& size = kOne);
    /// A square in the x-y plane round the origin, facing -z (toward a camera that looks along +z).
    static std::shared_ptr<Mesh> Quad(const Vec2& size = {1.f, 1.f});
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16);
    /// Along y, round the origin, closed at both ends.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.f, int segments = 16);

    /// Rises with every change, so the device knows when to take a new copy.
    uint64_t Version() const { return version; }

private:
    friend struct MeshBuffers;

    void Changed() { ++version; }

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<std::vector<uint32_t>> subMeshes{1};
    Bounds bounds;
    uint64_t version = 1;
    mutable std::shared_ptr<void> deviceCopy;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace platform
