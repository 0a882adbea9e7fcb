/*
 * Appends quads to a widget's mesh and supplies a graphic's drawn colour and default hit test,
 * which rest on the groups above it and on its rectangle.
 */
#include "platform/widgets/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectTransform.h"

namespace platform {

void WidgetMesh::AddQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Color& color) {
    // Indices count from the vertices already present, so quads can follow one another: after one
    // quad, the next uses 4, 5, 6 and 4, 6, 7.
    const auto first = uint32_t(vertices.size());
    for (size_t i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], color});
    for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + corner);
}

void WidgetMesh::AddBox(const Vec2& min, const Vec2& max, const Vec2& uvMin, const Vec2& uvMax, const Color& color) {
    AddQuad({min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)},
            {uvMin, Vec2(uvMin.x, uvMax.y), uvMax, Vec2(uvMax.x, uvMin.y)}, color);
}

RectTransform& Graphic::GetRectTransform() const {
    return Node().Require<RectTransform>();
}

Color Graphic::DrawnColor() const {
    Color drawn = color * tint;
    drawn.a *= CanvasGroup::AlphaAt(Node());
    return drawn;
}

bool Graphic::Hits(const Vec2& local) const {
    return GetRectTransform().LocalRect().Contains(local);
}

}  // namespace platform
