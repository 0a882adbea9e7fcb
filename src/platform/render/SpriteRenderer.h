#pragma once

#include "platform/render/Overlay.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace platform {

/// A flat picture in the world, in the object's x-y plane and seen from -z, or always turned to the camera.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(TexturePtr texture = nullptr, const Vec2& size = {1.f, 1.f});

    const TexturePtr& GetTexture() const { return texture; }
    /// `pixels` is the part of the texture shown, from its top left; empty for all of it.
    void SetTexture(TexturePtr newTexture, const PixelRect& pixels = {});
    const PixelRect& TexturePixels() const { return pixels; }

    /// Multiplies the picture; its opacity fades it.
    const Color& GetColor() const { return color; }
    void SetColor(const Color& newColor) { color = newColor; }
    /// World units before the object's scale.
    const Vec2& Size() const { return size; }
    void SetSize(const Vec2& newSize) { size = newSize; }
    bool IsBillboard() const { return isBillboard; }
    void SetBillboard(bool billboard) { isBillboard = billboard; }
    bool IsFlippedX() const { return isFlippedX; }
    void SetFlippedX(bool flipped) { isFlippedX = flipped; }

    Bounds WorldBounds() const override;

private:
    void Collect(DrawList& list, const Vec3& eye) const override;
    Mat4 Placement(const Vec3& eye) const;

    TexturePtr texture;
    PixelRect pixels;
    Color color = colors::kWhite;
    Vec2 size;
    bool isBillboard = false;
    bool isFlippedX = false;
    mutable MaterialPropertyBlock drawnProperties;
};

}  // namespace platform
