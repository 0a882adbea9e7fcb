#include "platform/widgets/RawImage.h"

#include "platform/scene/GameObject.h"

namespace platform {

void RawImage::Build(WidgetMesh& mesh, float) {
    const Rect rect = GetRectTransform().LocalRect();
    // The texture's top is at the rectangle's top, and texture points run downwards.
    mesh.AddBox(rect.min, rect.Max(), {uvRect.min.x, uvRect.Max().y}, {uvRect.Max().x, uvRect.min.y}, DrawnColor());
}

}  // namespace platform
