#pragma once

#include <cstdint>

#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Sprite.h"

namespace platform {

enum class ImageType : uint8_t {
    Simple = 0,  ///< The sprite stretched over the rectangle.
    Sliced = 1,  ///< The sprite's borders kept at their size and its middle stretched: rounded panels.
    Filled = 2,  ///< Only a share of the sprite, by `FillAmount`: bars, countdowns.
};

enum class FillMethod : uint8_t { Horizontal = 0, Vertical = 1, Radial360 = 2 };

/// Where a fill starts. Horizontal fills take the first two, vertical fills the next two, and radial fills start at
/// the middle of an edge.
enum class FillOrigin : uint8_t { Left = 0, Right = 1, Bottom = 2, Top = 3 };

/// A widget that draws a sprite, or plain colour without one.
class SpriteImage : public Graphic {
public:
    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    /// Radial fills only.
    bool fillClockwise = true;
    /// Simple and filled images keep the sprite's shape, as large as fits, centred in the rectangle.
    bool preserveAspect = false;

    /// The share that a filled image shows, from 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    /// Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Build(WidgetMesh& mesh, float pixelsPerUnit) override;
    const Texture* DrawnTexture() const override;

private:
    /// The part of `rect` that the sprite covers when it keeps its shape.
    Rect Fitted(const Rect& rect) const;
    void BuildSliced(WidgetMesh& mesh, const Rect& rect, const Color& drawn) const;
    void BuildFilled(WidgetMesh& mesh, const Rect& rect, const Color& drawn) const;
    void BuildRadial(WidgetMesh& mesh, const Rect& rect, const Color& drawn) const;
    /// The texture point at a share of the sprite across and up from its bottom left.
    Vec2 UvAt(const Vec2& share) const;

    float fillAmount = 1.f;
};

}  // namespace platform
