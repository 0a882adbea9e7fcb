#pragma once

#include "platform/math/Math.h"

namespace game {

/// 2D tests on the ground plane for the weapons' reach.
class Intersection {
public:
    /// Whether the segments p1-p2 and p3-p4 cross; the crossing point goes to `intersection`. Parallel segments do not.
    static bool IsLineIntersection(const platform::Vec2& p1, const platform::Vec2& p2, const platform::Vec2& p3,
                                   const platform::Vec2& p4, platform::Vec2& intersection);
    /// `rectangle` is (left, top, right, bottom), `circle` is (centre x, centre y, radius). Touching is not crossing.
    static bool IsRectangleIntersectWithCircle(const platform::Vec4& rectangle, const platform::Vec3& circle);
};

}  // namespace game
