/*
 * Turns a sprite into a draw item: one shared quad, scaled to the sprite's size and placed by its
 * object or turned to the eye. `Collect` puts what sets this sprite apart (texture, texture
 * window, tint) into its own property block, so that the material can stay shared. `WorldBounds`
 * has to cover whatever `Placement` can produce, as the bounds decide whether `Collect` is called.
 */
#include "platform/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/detail/RenderWorld.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

/// What every sprite shares.
struct SpriteShared {
    MeshPtr quad = Mesh::Quad();
    MaterialPtr material = std::make_shared<Material>("Sprite", BlendMode::Transparent);
};

}  // namespace

SpriteRenderer::SpriteRenderer(TexturePtr texture, const Vec2& size) : texture(std::move(texture)), size(size) {
    SetMaterial(AppState<SpriteShared>().material);
    SetCastsShadows(false);
}

void SpriteRenderer::SetTexture(TexturePtr newTexture, const PixelRect& newPixels) {
    texture = std::move(newTexture);
    pixels = newPixels;
}

Mat4 SpriteRenderer::Placement(const Vec3& eye) const {
    Mat4 placement = Node().WorldMatrix();
    if (isBillboard) {
        // A billboard keeps the object's position and scale, but its rotation gives way to one
        // that looks from the eye to the object.
        const Vec3 position(placement[3]);
        const Vec3 scale = Node().WorldScale();
        placement = glm::translate(Mat4(1.f), position) * glm::mat4_cast(LookRotation(position - eye)) *
                    glm::scale(Mat4(1.f), scale);
    }
    return placement * glm::scale(Mat4(1.f), Vec3(size, 1.f));
}

Bounds SpriteRenderer::WorldBounds() const {
    const Bounds square = Bounds::FromCenter({}, {1.f, 1.f, 0.f});
    if (!isBillboard) return square.Transformed(Node().WorldMatrix() * glm::scale(Mat4(1.f), Vec3(size, 1.f)));
    // Turned to any camera, it stays within the ball round it.
    const float reach = Length(size * Vec2(Node().WorldScale())) / 2.f;
    return Bounds::FromCenter(Node().Position(), Vec3(2.f * reach));
}

void SpriteRenderer::Collect(DrawList& list, const Vec3& eye) const {
    const MaterialPtr material = GetMaterial();
    if (!material) return;
    // Copied afresh on each call, so that a texture dropped since the last one does not linger.
    // The draw item points to this member, which has to outlive the list's use.
    drawnProperties = Properties();
    if (texture) {
        drawnProperties.SetTexture("_BaseMap", texture);
        Vec4 scaleOffset{1.f, 1.f, 0.f, 0.f};
        if (pixels.width > 0 && pixels.height > 0 && texture->Width() > 0 && texture->Height() > 0) {
            const Vec2 whole(float(texture->Width()), float(texture->Height()));
            // A 64 by 32 window at (128, 0) of a 256 by 256 texture gives scale (0.25, 0.125) and
            // offset (0.5, 0).
            scaleOffset = {float(pixels.width) / whole.x, float(pixels.height) / whole.y, float(pixels.x) / whole.x,
                           float(pixels.y) / whole.y};
        }
        if (isFlippedX) {
            // Starts at the window's right edge and runs backwards: offset 0.5 and scale 0.25
            // become 0.75 and -0.25.
            scaleOffset.z += scaleOffset.x;
            scaleOffset.x = -scaleOffset.x;
        }
        drawnProperties.SetVector("_MainTex_ST", scaleOffset);
    }
    // The block hides the material's own colour, so that colour is multiplied in here.
    drawnProperties.SetColor("_Color", material->MainColor() * color);
    const SpriteShared& shared = AppState<SpriteShared>();
    const Mat4 model = Placement(eye);
    list.Add({.mesh = shared.quad.get(),
              .material = material.get(),
              .block = &drawnProperties,
              .model = model,
              .rootHeight = Node().Root().Position().y,
              .distance = Distance(eye, Vec3(model[3])),
              .castsShadows = CastsShadows()});
}

}  // namespace platform
