#pragma once

#include <vector>

#include "content/kit/Geometry.h"
#include "platform/render/Image.h"

namespace content {

/// Solids drawn into an image without a graphics device: seen straight along +z with no perspective, fitted to the
/// picture, each triangle shaded by a light from the upper left and hidden behind what lies nearer.
class FlatDrawing {
public:
    /// Pixels of the picture; `margin` is the share of it left clear round the solids.
    FlatDrawing(Vec2i size, float margin = 0.08f);

    /// Adds solids in view space, their corners' colours times `texture` (which may be null) at their texture points.
    void Add(const Geometry& geometry, const Image* texture = nullptr);
    /// The picture over `background`.
    Image Draw(const Color& background = colors::kClear) const;

private:
    struct Solid {
        const Geometry* geometry;
        const Image* texture;
    };

    Vec2i size;
    float margin;
    std::vector<Solid> solids;
};

}  // namespace content
