/*
 * Gives the renderer its own material copies at the start, then each frame adds frame time times
 * speed to a running offset and writes it into one slot's tiling vector.
 */
#include "pickups/props/AutoScrollUV.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace game {

namespace {

/// The scale (x, y) and offset (z, w) of a texture property.
std::string TilingName(const std::string& property) {
    return property + "_ST";
}

}  // namespace

void AutoScrollUV::Start() {
    renderer = Node().Get<platform::Renderer>();
    if (!renderer) return;
    // Copies, so that the other pieces drawn with the shared material stay still.
    std::vector<platform::MaterialPtr> own;
    // Empty slots stay in the list as null, so that `targetMaterialSlot` still counts to the same
    // material.
    for (const platform::MaterialPtr& material : renderer->Materials())
        own.push_back(material ? material->Clone() : nullptr);
    renderer->SetMaterials(own);
    if (targetMaterialSlot < 0 || size_t(targetMaterialSlot) >= own.size() || !own[targetMaterialSlot]) return;
    const platform::Vec4 tiling = own[targetMaterialSlot]->GetVector(TilingName(propertyName), {1.f, 1.f, 0.f, 0.f});
    // Seeds the running offset from the material, so the slide begins where the texture was
    // placed.
    offset = {tiling.z, tiling.w};
}

void AutoScrollUV::Update() {
    // Tested each frame, as the renderer's material list can change after the start.
    if (!renderer || targetMaterialSlot < 0 || size_t(targetMaterialSlot) >= renderer->Materials().size()) return;
    const platform::MaterialPtr& material = renderer->Materials()[size_t(targetMaterialSlot)];
    if (!material) return;
    offset += platform::Time::Delta() * scrollSpeed;
    const std::string name = TilingName(propertyName);
    // Read back for its scale, which is kept; only the offset half is replaced.
    const platform::Vec4 tiling = material->GetVector(name, {1.f, 1.f, 0.f, 0.f});
    material->SetVector(name, {tiling.x, tiling.y, offset.x, offset.y});
}

}  // namespace game
