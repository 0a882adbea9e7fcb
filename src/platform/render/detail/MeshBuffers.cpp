/*
 * Uploads vertices and indices to OpenGL ES and draws them as indexed triangles, along two paths
 * that share one vertex layout. A mesh's copy is kept on the mesh itself and refilled when the
 * version differs, while streamed geometry is uploaded again at each draw. Both remember the
 * device generation their names came from, so names left from an earlier device are forgotten
 * instead of deleted. For a mesh, For must run before Draw, since it fills the ranges that Draw
 * looks up.
 */
#include "platform/render/detail/MeshBuffers.h"

#include <cstddef>
#include <memory>

#include <GLES3/gl3.h>

#include "platform/render/Graphics.h"
#include "platform/render/GraphicsPrivate.h"
#include "platform/render/Mesh.h"

namespace platform {

namespace {

// Object names mean something only on the device that made them; on a later one the same number
// may belong to another object.
bool IsOnThisDevice(uint64_t generation) {
    return Graphics::IsOpen() && generation == Graphics::Generation();
}

// Needs the target vertex array and GL_ARRAY_BUFFER bound first, because each pointer call records
// the buffer bound at that moment. Shaders must read position, normal, uv and color at locations 0
// to 3.
void DescribeVertex() {
    const auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
}

void FreeArrays(uint32_t& vertexArray, uint32_t& vertexBuffer, uint32_t& indexBuffer, uint64_t generation) {
    if (vertexArray && IsOnThisDevice(generation)) {
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
    }
    vertexArray = vertexBuffer = indexBuffer = 0;
}

}  // namespace

MeshBuffers::~MeshBuffers() {
    FreeArrays(vertexArray, vertexBuffer, indexBuffer, generation);
}

const MeshBuffers& MeshBuffers::For(const Mesh& mesh) {
    // The cast is unchecked, so deviceCopy must never hold another type.
    auto buffers = std::static_pointer_cast<MeshBuffers>(mesh.deviceCopy);
    if (!buffers || buffers->generation != Graphics::Generation()) {
        buffers = std::make_shared<MeshBuffers>();
        mesh.deviceCopy = buffers;
    }
    if (buffers->version == mesh.Version()) return *buffers;

    // Positions set the vertex count. Shorter attribute lists leave the defaults of Vertex in
    // place, and surplus entries are ignored.
    std::vector<Vertex> vertices(mesh.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = mesh.positions[i];
        if (i < mesh.normals.size()) vertices[i].normal = mesh.normals[i];
        if (i < mesh.uvs.size()) vertices[i].uv = mesh.uvs[i];
        if (i < mesh.colors.size()) vertices[i].color = mesh.colors[i];
    }
    std::vector<uint32_t> indices;
    buffers->ranges.clear();
    for (const auto& subMesh : mesh.subMeshes) {
        // Sub-meshes of 6 and 3 indices give the ranges (0, 6) and (6, 3). An empty one still gets
        // an entry, so that range numbers match sub-mesh numbers.
        buffers->ranges.emplace_back(uint32_t(indices.size()), uint32_t(subMesh.size()));
        indices.insert(indices.end(), subMesh.begin(), subMesh.end());
    }
    if (!buffers->vertexArray) {
        buffers->generation = Graphics::Generation();
        glGenVertexArrays(1, &buffers->vertexArray);
        glGenBuffers(1, &buffers->vertexBuffer);
        glGenBuffers(1, &buffers->indexBuffer);
    }
    glBindVertexArray(buffers->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers->vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be bound already, and it is unbound below
    // before other code can change its index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers->indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    DescribeVertex();
    glBindVertexArray(0);
    buffers->version = mesh.Version();
    return *buffers;
}

void MeshBuffers::Draw(size_t subMesh) const {
    if (subMesh >= ranges.size() || ranges[subMesh].second == 0) return;
    glBindVertexArray(vertexArray);
    FrameTarget::CountDraw();
    // The offset is in bytes: a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, GLsizei(ranges[subMesh].second), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(size_t(ranges[subMesh].first) * sizeof(uint32_t)));
}

StreamBuffer::~StreamBuffer() {
    FreeArrays(vertexArray, vertexBuffer, indexBuffer, generation);
}

void StreamBuffer::Make() {
    generation = Graphics::Generation();
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeVertex();
}

void StreamBuffer::Draw(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    if (indices.empty()) return;
    if (!vertexArray || generation != Graphics::Generation()) {
        // These names belong to a device that is gone, so they are dropped without a delete call.
        vertexArray = vertexBuffer = indexBuffer = 0;
        Make();
    }
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    // Reaches indexBuffer through the vertex array bound above, which has held that binding since
    // Make.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
    FrameTarget::CountDraw();
    glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
}

}  // namespace platform
