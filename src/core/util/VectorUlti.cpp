/*
 * Converts between angles in degrees and directions on the ground plane, and replaces chosen
 * vector components. Angles run from +x (0) towards +z (90), and both conversions share that
 * convention.
 */
#include "core/util/VectorUlti.h"

#include <cmath>

namespace game {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kFullTurn = 360.f;

}  // namespace

platform::Vec3 VectorUlti::GetVectorFromAngle(float angle) {
    const float radians = angle * kDegreesToRadians;
    return {std::cos(radians), 0.f, std::sin(radians)};
}

float VectorUlti::GetAngleFromVector(const platform::Vec3& direction) {
    const platform::Vec3 unit = platform::Normalize(direction);
    const float angle = std::atan2(unit.z, unit.x) * kRadiansToDegrees;
    // atan2 gives -180 to 180, so the lower half is shifted: (0, 0, -1) gives -90, returned as
    // 270.
    return angle < 0.f ? angle + kFullTurn : angle;
}

// An empty optional keeps the old component; a given 0 does replace it.
platform::Vec3 VectorUlti::Set(platform::Vec3 vector, std::optional<float> x, std::optional<float> y,
                               std::optional<float> z) {
    return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
}

platform::Vec2 VectorUlti::Set(platform::Vec2 vector, std::optional<float> x, std::optional<float> y) {
    return {x.value_or(vector.x), y.value_or(vector.y)};
}

}  // namespace game
