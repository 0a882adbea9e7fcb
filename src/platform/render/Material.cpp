/*
 * Derives a material's place in the draw order from its blend mode, both on construction and on
 * each change of blend.
 */
#include "platform/render/Material.h"

namespace platform {

namespace {
int DefaultQueue(BlendMode blend) {
    switch (blend) {
        case BlendMode::Opaque: return renderQueues::kOpaque;
        case BlendMode::Cutout: return renderQueues::kCutout;
        case BlendMode::Transparent:
        // Additive shares the transparent queue, so it too is drawn after opaque and cut-out
        // things.
        case BlendMode::Additive: return renderQueues::kTransparent;
    }
    return renderQueues::kOpaque;
}
}  // namespace

Material::Material(std::string shaderName, BlendMode blend)
    : shaderName(std::move(shaderName)), blend(blend), renderQueue(DefaultQueue(blend)) {}

void Material::SetBlend(BlendMode newBlend) {
    blend = newBlend;
    renderQueue = DefaultQueue(newBlend);
}

// "_BaseMap" wins when both textures are set; the result is null when neither is.
TexturePtr Material::MainTexture() const {
    TexturePtr texture = GetTexture("_BaseMap");
    return texture ? texture : GetTexture("_MainTex");
}

}  // namespace platform
