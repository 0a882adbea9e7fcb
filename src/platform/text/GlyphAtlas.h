#pragma once

#include <cstdint>

#include "platform/render/Texture.h"
#include "platform/text/Fonts.h"

namespace platform {

/// Where a glyph lies in the atlas.
struct AtlasGlyph {
    Vec2 uvMin;  ///< Texture point of the glyph's top left.
    Vec2 uvMax;
    const Glyph* glyph = nullptr;
};

/// One texture that holds every glyph drawn lately, so that all text draws from it in few batches. When it is full it
/// starts again, larger if it filled up within a single frame.
class GlyphAtlas {
public:
    /// The character at a pixel size, or its outline when `outlineRadius` is above 0.
    static AtlasGlyph Find(char32_t character, int pixelSize, int outlineRadius = 0);
    /// The texture, with every glyph found so far in it.
    static const Texture& GetTexture();
    /// Rises each time the atlas starts again, which moves every glyph.
    static uint64_t Generation();
};

}  // namespace platform
