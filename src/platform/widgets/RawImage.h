#pragma once

#include "platform/render/Texture.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"

namespace platform {

/// A widget that draws any texture, such as a camera's picture or a downloaded one, stretched over its rectangle.
class RawImage : public Graphic {
public:
    TexturePtr texture;
    /// The part of the texture shown, in texture points from its top left.
    Rect uvRect{Vec2(0.f), Vec2(1.f)};

    void Build(WidgetMesh& mesh, float pixelsPerUnit) override;
    const Texture* DrawnTexture() const override { return texture.get(); }
};

}  // namespace platform
