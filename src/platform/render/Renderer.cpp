/*
 * Registers renderers with the render world while they are in it, and sets the first material
 * slot.
 */
#include "platform/render/Renderer.h"

#include "platform/render/detail/RenderWorld.h"

namespace platform {

void Renderer::SetMaterial(MaterialPtr material) {
    if (materials.empty()) {
        materials.push_back(std::move(material));
    } else {
        // Only slot 0 changes; further slots keep their materials.
        materials.front() = std::move(material);
    }
}

void Renderer::OnEnterWorld() {
    RenderWorld::Insert(RenderWorld::Get().renderers, this);
}

void Renderer::OnLeaveWorld() {
    RenderWorld::Erase(RenderWorld::Get().renderers, this);
}

}  // namespace platform
