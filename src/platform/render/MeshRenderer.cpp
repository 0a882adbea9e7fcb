/*
 * Turns a mesh and its material slots into one draw item for each sub-mesh that has both a
 * material and triangles. A slot or sub-mesh without a partner of the same number is passed over.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/detail/RenderWorld.h"
#include "platform/scene/GameObject.h"

namespace platform {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) {
    // A null material leaves the slot list empty, so `Collect` adds nothing until one is set.
    if (material) SetMaterial(std::move(material));
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(Node().WorldMatrix()) : Bounds{};
}

void MeshRenderer::Collect(DrawList& list, const Vec3& eye) const {
    if (!mesh) return;
    const Mat4& model = Node().WorldMatrix();
    const float rootHeight = Node().Root().Position().y;
    // Column 3 of the matrix is its translation, so this measures to the object's origin, not to
    // its bounds.
    const float distance = Distance(eye, Vec3(model[3]));
    const auto& slots = Materials();
    for (size_t subMesh = 0; subMesh < mesh->SubMeshCount() && subMesh < slots.size(); ++subMesh) {
        if (!slots[subMesh] || mesh->Indices(subMesh).empty()) continue;
        // The item holds plain pointers, so mesh, material and property block must outlive the
        // list's use.
        list.Add({.mesh = mesh.get(),
                  .subMesh = subMesh,
                  .material = slots[subMesh].get(),
                  .block = Properties().IsEmpty() ? nullptr : &Properties(),
                  .model = model,
                  .rootHeight = rootHeight,
                  .distance = distance,
                  .castsShadows = CastsShadows()});
    }
}

}  // namespace platform
