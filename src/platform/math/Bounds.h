#pragma once

#include "platform/math/Math.h"

namespace platform {

/// A box along the axes. It starts empty, and grows round what it is given.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static Bounds FromCenter(const Vec3& center, const Vec3& size) {
        return {center - size / 2.f, center + size / 2.f};
    }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3() : (min + max) / 2.f; }
    Vec3 Size() const { return IsEmpty() ? Vec3() : max - min; }
    Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, min, max); }
    bool Contains(const Vec3& point) const { return !IsEmpty() && ClosestPoint(point) == point; }

    void Include(const Vec3& point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box round this one once it has been moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) return {};
        const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return FromCenter(Vec3(matrix * Vec4(Center(), 1.f)), reach * Size());
    }
};

}  // namespace platform
