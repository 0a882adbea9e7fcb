#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace platform {

class Mesh;

/// A corner as the device reads it.
struct Vertex {
    Vec3 position;
    Vec3 normal{0.f, 1.f, 0.f};
    Vec2 uv{0.f};
    Color color{1.f};
};

/// The device's copy of a mesh, made when first drawn and again after it changes or the device is remade.
struct MeshBuffers {
    MeshBuffers() = default;
    MeshBuffers(const MeshBuffers&) = delete;
    MeshBuffers& operator=(const MeshBuffers&) = delete;
    ~MeshBuffers();

    static const MeshBuffers& For(const Mesh& mesh);
    /// Binds the vertex array and draws one sub-mesh.
    void Draw(size_t subMesh) const;

    uint32_t vertexArray = 0;
    uint32_t vertexBuffer = 0;
    uint32_t indexBuffer = 0;
    uint64_t generation = 0;
    uint64_t version = 0;
    std::vector<std::pair<uint32_t, uint32_t>> ranges;  ///< First index and count of each sub-mesh.
};

/// Geometry made anew every frame, such as particles and trails.
class StreamBuffer {
public:
    StreamBuffer() = default;
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;
    ~StreamBuffer();

    void Draw(std::span<const Vertex> vertices, std::span<const uint32_t> indices);

private:
    void Make();

    uint32_t vertexArray = 0;
    uint32_t vertexBuffer = 0;
    uint32_t indexBuffer = 0;
    uint64_t generation = 0;
};

}  // namespace platform
