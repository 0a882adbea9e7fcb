/*
 * Tests segments against each other and a rectangle against a circle. The segment test first
 * rejects pairs whose extents miss each other, then solves for the crossing point, which is
 * written only on success.
 */
#include "core/util/Intersection.h"

#include <algorithm>

namespace game {

namespace {

/// Whether the extents of p1-p2 and p3-p4 along one axis miss each other; `b` is that axis of p3 - p4.
bool MissesOnAxis(float p1, float p2, float p3, float p4, float b) {
    const float low = std::min(p1, p2);
    const float high = std::max(p1, p2);
    // The sign of b tells which of p3 and p4 is the lower end: with p3 = 5 and p4 = 2, b is 3 and
    // the extent runs from 2 to 5.
    return b > 0.f ? (high < p4 || p3 < low) : (high < p3 || p4 < low);
}

}  // namespace

bool Intersection::IsLineIntersection(const platform::Vec2& p1, const platform::Vec2& p2, const platform::Vec2& p3,
                                      const platform::Vec2& p4, platform::Vec2& intersection) {
    const platform::Vec2 a = p2 - p1;
    const platform::Vec2 b = p3 - p4;
    if (MissesOnAxis(p1.x, p2.x, p3.x, p4.x, b.x) || MissesOnAxis(p1.y, p2.y, p3.y, p4.y, b.y)) return false;
    const platform::Vec2 c = p1 - p3;
    // The crossing lies at d / f along p1-p2 and e / f along p3-p4. Both must be within 0 to 1,
    // checked against f before dividing. For (0,0)-(2,2) and (0,2)-(2,0), f = -8 and d = e = -4,
    // giving (1,1).
    const float f = a.y * b.x - a.x * b.y;
    const float d = b.y * c.x - b.x * c.y;
    const float e = a.x * c.y - a.y * c.x;
    if (f > 0.f) {
        if (d < 0.f || d > f || e < 0.f || e > f) return false;
    } else if (d > 0.f || d < f || e > 0.f || e < f || f == 0.f) {
        // Also parallel segments, collinear ones included.
        return false;
    }
    intersection = p1 + a * d / f;
    return true;
}

bool Intersection::IsRectangleIntersectWithCircle(const platform::Vec4& rectangle, const platform::Vec3& circle) {
    const float left = rectangle.x, top = rectangle.y, right = rectangle.z, bottom = rectangle.w;
    const platform::Vec2 centre{circle.x, circle.y};
    // Clamping gives the rectangle's point nearest the centre; it requires left <= right and
    // bottom <= top.
    const platform::Vec2 nearest{std::clamp(centre.x, left, right), std::clamp(centre.y, bottom, top)};
    const platform::Vec2 offset = nearest - centre;
    return offset.x * offset.x + offset.y * offset.y < circle.z * circle.z;
}

}  // namespace game
