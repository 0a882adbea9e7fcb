#pragma once

#include <array>
#include <vector>

#include "platform/render/Overlay.h"
#include "platform/scene/Component.h"

namespace platform {

class RectTransform;
class Texture;

/// Triangles of one widget in its own frame, in canvas units.
struct WidgetMesh {
    std::vector<OverlayVertex> vertices;
    std::vector<uint32_t> indices;

    /// Corners and their texture points in the order bottom left, top left, top right, bottom right.
    void AddQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Color& color);
    /// An upright box; `uvMin` is the texture point of its bottom left corner and `uvMax` that of its top right.
    void AddBox(const Vec2& min, const Vec2& max, const Vec2& uvMin, const Vec2& uvMax, const Color& color);
};

/// A widget that draws something and can catch the pointer.
class Graphic : public Component {
public:
    Color color = colors::kWhite;
    /// Catches the pointer, so that widgets beneath it do not: a clear image over the screen makes a popup modal.
    bool raycastTarget = true;
    /// Laid over `color` by the button that drives it, for its pressed and disabled looks.
    Color tint = colors::kWhite;

    RectTransform& GetRectTransform() const;

    /// The colour that it is drawn with: its colour, tint and the fade of the groups above it.
    Color DrawnColor() const;
    /// Appends its triangles, in its own frame and coloured by `DrawnColor`. `pixelsPerUnit` is how many screen
    /// pixels a canvas unit covers where it is drawn, so that text is drawn at its final size.
    virtual void Build(WidgetMesh& mesh, float pixelsPerUnit) = 0;
    /// What `Build`'s texture points refer to; null for plain colour.
    virtual const Texture* DrawnTexture() const { return nullptr; }
    /// Shifted so that its rectangle starts on a whole pixel, for text drawn pixel for pixel to stay sharp.
    virtual bool SnapsToPixels() const { return false; }
    /// Whether a point of its own frame catches the pointer: anywhere in its rectangle.
    virtual bool Hits(const Vec2& local) const;
};

}  // namespace platform
