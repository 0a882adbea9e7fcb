#include "characters/look/MaterialValueModifier.h"

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void MaterialValueModifier::Start() {
    rend = Node().Get<platform::Renderer>();
    if (!rend) return;
    std::vector<MaterialPtr> materials = rend->Materials();
    // The value is this renderer's own, so its slot gets a copy of a material that others may share.
    material = materials.at(size_t(targetMaterialSlot))->Clone();
    materials[size_t(targetMaterialSlot)] = material;
    rend->SetMaterials(std::move(materials));
    value = material->GetFloat(propertyName);
}

void MaterialValueModifier::Update() {
    if (!material) return;
    value += speed;
    if (value < valueMin) {
        value = valueMin;
        speed = -speed;
    } else if (value > valueMax) {
        value = valueMax;
        speed = -speed;
    }
    material->SetFloat(propertyName, value);
}

}  // namespace game
