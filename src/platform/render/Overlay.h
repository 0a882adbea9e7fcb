#pragma once

#include <cstdint>
#include <span>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/scene/Event.h"

namespace platform {

class Texture;

/// A corner of a triangle that is drawn over the cameras' picture.
struct OverlayVertex {
    Vec2 position;  ///< Pixels from the bottom left of the screen, or units of a plane drawn with a transform.
    Vec2 uv;        ///< (0, 0) is the top left of the texture.
    Color color = colors::kWhite;
};

/// A pixel rectangle from the bottom left of the screen.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Flat triangles drawn after every camera, in the order given within a frame: what the widgets are made of. Drawing
/// is batched by texture and clip where the order allows it.
class Overlay {
public:
    /// Queues triangles for this frame. A null texture draws plain colour. Triangles outside `clip` are cut away; a
    /// clip of zero size means the whole screen.
    static void Draw(const Texture* texture, std::span<const OverlayVertex> vertices, std::span<const uint32_t> indices,
                     const PixelRect& clip = {});
    /// As `Draw`, with every position taken through `transform` to clip space: a canvas that stands in the world,
    /// such as a health bar over a head, passes its plane's matrix times a camera's view and projection.
    static void DrawTransformed(const Texture* texture, std::span<const OverlayVertex> vertices,
                                std::span<const uint32_t> indices, const Mat4& transform, const PixelRect& clip = {});

    /// Raised at the moment the overlay is drawn, each frame that is drawn, so that widgets queue their triangles then.
    static Event<>& OnDraw();
};

}  // namespace platform
