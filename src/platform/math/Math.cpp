#include "platform/math/Math.h"

#include <algorithm>

namespace platform {

namespace {
constexpr float kFullTurn = 360.f;
constexpr float kHalfTurn = 180.f;
/// Below this, a vector has no direction.
constexpr float kTinyLength = 1e-5f;
/// How close two floats must be, relative to their size, to count as equal.
constexpr float kRelativeTolerance = 1e-6f;
}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    const float wrapped = glm::clamp(value - std::floor(value / length) * length, 0.f, length);
    return wrapped >= length ? 0.f : wrapped;
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, kFullTurn);
    return delta > kHalfTurn ? delta - kFullTurn : delta;
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= kRelativeTolerance * std::max({1.f, std::abs(a), std::abs(b)});
}

bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float Angle(const Vec3& a, const Vec3& b) {
    const float lengths = Length(a) * Length(b);
    if (lengths < kTinyLength * kTinyLength) return 0.f;
    return std::acos(glm::clamp(dot(a, b) / lengths, -1.f, 1.f)) * kRadToDeg;
}

float SignedAngle(const Vec2& from, const Vec2& to) {
    if (SqrLength(from) == 0.f || SqrLength(to) == 0.f) return 0.f;
    return std::atan2(from.x * to.y - from.y * to.x, dot(from, to)) * kRadToDeg;
}

Quat Euler(const Vec3& degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    // For R = Ry * Rx * Rz: m[2][1] = -sin x, m[2][0] = sin y cos x, m[2][2] = cos y cos x,
    // m[0][1] = cos x sin z, m[1][1] = cos x cos z (glm matrices are indexed column first).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = glm::clamp(-m[2][1], -1.f, 1.f);
    float x = std::asin(sinX);
    float y = 0.f;
    float z = 0.f;
    constexpr float kGimbalLimit = 0.99999f;
    if (std::abs(sinX) < kGimbalLimit) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, the roll is folded into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Repeat(x * kRadToDeg, kFullTurn), Repeat(y * kRadToDeg, kFullTurn), Repeat(z * kRadToDeg, kFullTurn)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalize(axis);
    if (unit == Vec3(0.f)) return {};
    return glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 f = Normalize(forward);
    if (f == Vec3(0.f)) return {};
    Vec3 right = Normalize(cross(up, f));
    if (right == Vec3(0.f)) {
        // Looking along `up`: any right angle to it will do, so take the one nearest the x axis.
        right = Normalize(cross(std::abs(f.y) < 0.9f ? kUp : kForward, f));
    }
    const Vec3 newUp = cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, newUp, f)));
}

float Angle(const Quat& a, const Quat& b) {
    const float d = std::min(std::abs(glm::dot(a, b)), 1.f);
    return d > 1.f - 1e-6f ? 0.f : 2.f * std::acos(d) * kRadToDeg;
}

Quat SlerpUnclamped(const Quat& from, const Quat& to, float t) {
    Quat target = to;
    float cosine = glm::dot(from, to);
    if (cosine < 0.f) {
        target = -to;
        cosine = -cosine;
    }
    if (cosine > 1.f - 1e-6f) return glm::normalize(LerpUnclamped(from, target, t));
    const float angle = std::acos(cosine);
    return glm::normalize((std::sin((1.f - t) * angle) * from + std::sin(t * angle) * target) / std::sin(angle));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.f) return to;
    return SlerpUnclamped(from, to, std::min(1.f, maxDegrees / angle));
}

}  // namespace platform
