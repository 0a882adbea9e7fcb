/*
 * Pairs a shared mesh with the material slots of its base class; without a mesh it has empty
 * bounds and adds nothing to a draw list.
 */
#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace platform {

/// Draws a mesh where its object stands.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(MeshPtr mesh = nullptr, MaterialPtr material = nullptr);

    const MeshPtr& GetMesh() const { return mesh; }
    void SetMesh(MeshPtr newMesh) { mesh = std::move(newMesh); }

    Bounds WorldBounds() const override;

private:
    void Collect(DrawList& list, const Vec3& eye) const override;

    MeshPtr mesh;
};

}  // namespace platform
