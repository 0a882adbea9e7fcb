#pragma once

#include <optional>

#include "platform/math/Math.h"

namespace game {

/// Directions on the ground plane (x, z; y is up) and component overrides.
class VectorUlti {
public:
    /// (cos a, 0, sin a) for an angle in degrees.
    static platform::Vec3 GetVectorFromAngle(float angle);
    /// atan2(z, x) of the normalised direction, in degrees within [0, 360).
    static float GetAngleFromVector(const platform::Vec3& direction);
    /// The vector with each given component replaced.
    static platform::Vec3 Set(platform::Vec3 vector, std::optional<float> x = {}, std::optional<float> y = {},
                              std::optional<float> z = {});
    static platform::Vec2 Set(platform::Vec2 vector, std::optional<float> x = {}, std::optional<float> y = {});
    static platform::Vec3 Move(const platform::Vec3& vector, const platform::Vec3& direction) {
        return vector + direction;
    }
    /// (x, z).
    static platform::Vec2 ToVectorXZ(const platform::Vec3& vector) { return {vector.x, vector.z}; }
    /// (x, 0, y).
    static platform::Vec3 ToVectorXZ(const platform::Vec2& vector) { return {vector.x, 0.f, vector.y}; }
};

}  // namespace game
