#pragma once

#include <functional>

#include "content/kit/Asset.h"
#include "platform/render/Image.h"

namespace content {

/// Draws smooth-edged shapes over an image, in pixels from its top left. Each shape is laid over what is there by the
/// share of every pixel that it covers, so edges look the same at any size.
class Painter {
public:
    explicit Painter(Image& image) : image(image) {}

    /// The image drawn on.
    Image& Target() const { return image; }
    /// Pixels across and down.
    Vec2 Size() const { return {float(image.width), float(image.height)}; }

    /// Sets every pixel, opacity included.
    void Fill(const Color& color);
    /// `radii` in pixels across and down.
    void Ellipse(const Vec2& center, const Vec2& radii, const Color& color);
    /// A box from `min` to `max` with corners rounded by `radius`.
    void RoundedBox(const Vec2& min, const Vec2& max, float radius, const Color& color);
    /// A stroke with round ends, `width` across.
    void Line(const Vec2& from, const Vec2& to, float width, const Color& color);
    /// Its corners in either order.
    void Triangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color& color);
    /// A stroke through the points with round joins.
    void Polyline(const std::vector<Vec2>& points, float width, const Color& color);

    /// Lays `color` over one pixel by `cover`, from 0 to 1; pixels outside the image are left alone.
    void Blend(int x, int y, const Color& color, float cover);
    /// Any shape, given as a test of a point, within the box from `min` to `max`.
    void Shape(const Vec2& min, const Vec2& max, const Color& color, const std::function<bool(const Vec2&)>& inside);

private:
    Image& image;
};

}  // namespace content
