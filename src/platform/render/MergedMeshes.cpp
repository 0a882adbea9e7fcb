/*
 * On waking, sorts the sub-meshes found below the object into groups, appends each to its group's
 * mesh, and then creates one child with a renderer per group.
 */
#include "platform/render/MergedMeshes.h"

#include <fmt/format.h>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace platform {

void MergedMeshes::Awake() {
    struct Group {
        MaterialPtr material;
        int layer = 0;
        bool castsShadows = true;
        MeshPtr mesh;
    };
    std::vector<Group> groups;
    // Vertices are stored relative to this object: with it at x = 10 and a part at x = 12, the
    // part's origin lands at x = 2.
    const Mat4 toLocal = glm::inverse(Node().WorldMatrix());
    for (MeshRenderer* renderer : Node().GetAllInChildren<MeshRenderer>()) {
        const MeshPtr& mesh = renderer->GetMesh();
        if (!renderer->IsEnabled() || !mesh) continue;
        const Mat4 placement = toLocal * renderer->Node().WorldMatrix();
        const auto& slots = renderer->Materials();
        for (size_t subMesh = 0; subMesh < mesh->SubMeshCount() && subMesh < slots.size(); ++subMesh) {
            const int layer = renderer->Node().Layer();
            // Materials match by pointer, so two clones with equal values form separate groups.
            // Shadow casting and layer are set per renderer, so parts that differ in either cannot
            // share one.
            auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
                return g.material == slots[subMesh] && g.layer == layer && g.castsShadows == renderer->CastsShadows();
            });
            if (group == groups.end()) {
                groups.push_back({slots[subMesh], layer, renderer->CastsShadows(), std::make_shared<Mesh>()});
                group = groups.end() - 1;
            }
            group->mesh->Append(*mesh, placement, subMesh, 0);
        }
        // Disabled once its parts are copied, or it would be drawn twice.
        renderer->SetEnabled(false);
        ++mergedCount;
    }
    // Children are created after the walk over the renderers, so the merged ones are not gathered
    // themselves.
    for (size_t i = 0; i < groups.size(); ++i) {
        GameObject& child = Node().CreateChild(fmt::format("merged {}", i));
        child.SetLayer(groups[i].layer);
        child.Add<MeshRenderer>(groups[i].mesh, groups[i].material).SetCastsShadows(groups[i].castsShadows);
    }
}

}  // namespace platform
