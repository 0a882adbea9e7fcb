#pragma once

#include <memory>

#include "platform/render/Overlay.h"
#include "platform/render/Texture.h"

namespace platform {

/// Part of a texture that widgets draw, with borders that a sliced image keeps at their size.
struct Sprite {
    TexturePtr texture;
    /// Texture pixels from the top left; an empty rectangle means the whole texture.
    PixelRect pixels;
    /// Pixels kept unstretched on each side, for slicing: left, bottom, right, top.
    Vec4 border{0.f};

    /// The part in texture pixels, the whole texture for an empty rectangle.
    PixelRect Area() const {
        if (pixels.width > 0 && pixels.height > 0) return pixels;
        return texture ? PixelRect{0, 0, texture->Width(), texture->Height()} : PixelRect{};
    }
    /// Its size in pixels, which is also its natural size in canvas units.
    Vec2 Size() const {
        const PixelRect area = Area();
        return {float(area.width), float(area.height)};
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace platform
