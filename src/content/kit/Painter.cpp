/*
 * Every outline shape is reduced to a bounding box and a yes-or-no test of a point, which `Shape`
 * runs at sixteen spots in each pixel of the box. The share of spots inside becomes the cover that
 * `Blend` uses to mix the colour into the image, and this is where the smooth edges come from.
 * `Fill` goes round both and overwrites pixels directly. Nothing is kept between calls but the
 * image itself, so shapes pile up in the order they are drawn.
 */
#include "content/kit/Painter.h"

namespace content {

namespace {

/// Samples across and down each pixel when measuring how much of it a shape covers.
constexpr int kSamples = 4;

float DistanceToSegment(const Vec2& point, const Vec2& from, const Vec2& to) {
    const Vec2 along = to - from;
    const float length = dot(along, along);
    // A segment of no length would divide by zero, so `t` stays 0 and the distance is to `from`; a
    // line between equal points therefore comes out as a round dot.
    const float t = length > 0.f ? Clamp01(dot(point - from, along) / length) : 0.f;
    return glm::length(point - (from + along * t));
}

// Twice the signed area of the triangle `a`, `b`, `point`: its sign tells the side of the line
// through `a` and `b`, and 0 means on it.
float Side(const Vec2& a, const Vec2& b, const Vec2& point) {
    return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

}  // namespace

void Painter::Fill(const Color& color) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) image.SetPixel(x, y, color);
    }
}

void Painter::Blend(int x, int y, const Color& color, float cover) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    const float a = Clamp01(color.a * cover);
    if (a <= 0.f) return;
    const Color below = image.Pixel(x, y);
    // Colours are stored unmultiplied, so the mix is divided by the new opacity. Half-opaque paint
    // over a half-opaque pixel gives 0.5 + 0.5 * 0.5 = 0.75, of which the paint's colour makes up
    // 0.5 / 0.75, or two thirds.
    const float alpha = a + below.a * (1.f - a);
    const Vec3 mixed = alpha > 0.f ? (Vec3(color) * a + Vec3(below) * below.a * (1.f - a)) / alpha : Vec3(color);
    image.SetPixel(x, y, Color(mixed, alpha));
}

void Painter::Shape(const Vec2& min, const Vec2& max, const Color& color,
                    const std::function<bool(const Vec2&)>& inside) {
    // Clipping here spares the samples of pixels outside the image; a box wholly beyond an edge
    // leaves a range with nothing to paint.
    const int left = std::max(0, int(std::floor(min.x))), right = std::min(image.width - 1, int(std::ceil(max.x)));
    const int top = std::max(0, int(std::floor(min.y))), bottom = std::min(image.height - 1, int(std::ceil(max.y)));
    constexpr float kStep = 1.f / kSamples;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    hits += inside({float(x) + (float(sx) + 0.5f) * kStep, float(y) + (float(sy) + 0.5f) * kStep});
                }
            }
            if (hits) Blend(x, y, color, float(hits) / float(kSamples * kSamples));
        }
    }
}

void Painter::Ellipse(const Vec2& center, const Vec2& radii, const Color& color) {
    if (radii.x <= 0.f || radii.y <= 0.f) return;
    Shape(center - radii, center + radii, color, [&](const Vec2& p) {
        const Vec2 d = (p - center) / radii;
        return dot(d, d) <= 1.f;
    });
}

void Painter::RoundedBox(const Vec2& min, const Vec2& max, float radius, const Color& color) {
    // No more than half the shorter side, or the inner box below would turn inside out: a 100 by
    // 40 box asked for 30 gets 20.
    radius = std::clamp(radius, 0.f, std::min(max.x - min.x, max.y - min.y) / 2.f);
    Shape(min, max, color, [&](const Vec2& p) {
        const Vec2 nearest = glm::clamp(p, min + radius, max - radius);
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y &&
               glm::length(p - nearest) <= radius + 1e-4f;
    });
}

void Painter::Line(const Vec2& from, const Vec2& to, float width, const Color& color) {
    const float half = width / 2.f;
    Shape(glm::min(from, to) - half, glm::max(from, to) + half, color,
          [&](const Vec2& p) { return DistanceToSegment(p, from, to) <= half; });
}

void Painter::Triangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color& color) {
    Shape(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)), color, [&](const Vec2& p) {
        const float ab = Side(a, b, p), bc = Side(b, c, p), ca = Side(c, a, p);
        // The signs agree inside the triangle, all positive or all negative by the order of the
        // corners; 0 counts for both, so edges belong to it.
        return (ab >= 0.f && bc >= 0.f && ca >= 0.f) || (ab <= 0.f && bc <= 0.f && ca <= 0.f);
    });
}

void Painter::Polyline(const std::vector<Vec2>& points, float width, const Color& color) {
    if (points.empty()) return;
    const float half = width / 2.f;
    Vec2 min = points.front(), max = points.front();
    for (const Vec2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // One pass over the union, so that the strokes' overlaps at the joins are not laid on twice.
    Shape(min - half, max + half, color, [&](const Vec2& p) {
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            if (DistanceToSegment(p, points[i], points[i + 1]) <= half) return true;
        }
        return points.size() == 1 && glm::length(p - points[0]) <= half;
    });
}

}  // namespace content
