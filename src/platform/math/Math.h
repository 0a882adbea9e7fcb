#pragma once

#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are degrees. Vectors start at zero, rotations at identity.
namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.f;
inline constexpr float kRadToDeg = 180.f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline const Vec3 kRight{1.f, 0.f, 0.f};
inline const Vec3 kUp{0.f, 1.f, 0.f};
inline const Vec3 kForward{0.f, 0.f, 1.f};
inline const Vec3 kOne{1.f, 1.f, 1.f};

using glm::cross;
using glm::dot;

inline float Clamp01(float value) {
    return glm::clamp(value, 0.f, 1.f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, from 0 to 1.
float InverseLerp(float from, float to, float value);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);

template <class V>
float Length(const V& v) {
    return glm::length(v);
}

template <class V>
float SqrLength(const V& v) {
    return dot(v, v);
}

inline float Distance(const Vec3& a, const Vec3& b) {
    return Length(a - b);
}

inline float SqrDistance(const Vec3& a, const Vec3& b) {
    return SqrLength(a - b);
}

/// The unit vector along `v`; zero for a vector too short to have a direction.
template <class V>
V Normalize(const V& v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : V(0.f);
}

/// `v` at another height.
inline Vec3 WithY(const Vec3& v, float y) {
    return {v.x, y, v.z};
}

bool IsFinite(const Vec3& v);
/// The unsigned angle between two directions; 0 when either is zero.
float Angle(const Vec3& a, const Vec3& b);
/// The counter-clockwise angle between two directions, in [-180, 180].
float SignedAngle(const Vec2& from, const Vec2& to);

/// Turns about z, then x, then y. A positive pitch (x) looks down and a positive yaw (y) turns right.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// Turns the forward axis along `forward`; the identity for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
inline Quat Inverse(const Quat& rotation) {
    return glm::conjugate(rotation);
}
float Angle(const Quat& a, const Quat& b);
Quat SlerpUnclamped(const Quat& from, const Quat& to, float t);
inline Quat Slerp(const Quat& from, const Quat& to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

}  // namespace platform
