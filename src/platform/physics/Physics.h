#pragma once

#include <optional>
#include <span>

#include "platform/math/Math.h"
#include "platform/scene/Layer.h"

namespace platform {

class Collider;

/// Whether a query sees trigger colliders.
enum class TriggerHits : uint8_t {
    Ignore = 0,
    Collide = 1,
};

/// Where a ray met a collider.
struct RayHit {
    Vec3 point;
    Vec3 normal;  ///< Of the surface, facing the ray's origin.
    float distance = 0.f;
    Collider* collider = nullptr;
};

/// Queries of the running application's colliders. They see every move made before them, cost no allocation, and skip
/// the colliders of bodies that detect no collisions.
class Physics {
public:
    /// The nearest hit within `maxDistance` units along `direction`, which need not be unit length. A collider that
    /// the origin lies inside is not hit, so a shot may start inside its shooter.
    static std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                         LayerMask mask = kDefaultRayLayers,
                                         TriggerHits triggers = TriggerHits::Ignore);
    /// Every hit along the ray, nearest first, up to the size of `hits`; answers how many were written.
    static size_t RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, std::span<RayHit> hits,
                             LayerMask mask = kDefaultRayLayers, TriggerHits triggers = TriggerHits::Ignore);
    /// For each of `directions`, what `Raycast` from `origin` would give, written at the same place in `hits` (which
    /// holds at least as many). One look round the origin serves every ray, so a fan costs far less than its rays.
    static void RaycastFan(const Vec3& origin, std::span<const Vec3> directions, float maxDistance,
                           std::span<std::optional<RayHit>> hits, LayerMask mask = kDefaultRayLayers,
                           TriggerHits triggers = TriggerHits::Ignore);
    /// The colliders, triggers included, that reach into the ball, oldest first and up to the size of `found`;
    /// answers how many were written.
    static size_t OverlapSphere(const Vec3& center, float radius, std::span<Collider*> found,
                                LayerMask mask = kAllLayers);

    /// Whether colliders on two layers meet: bodies bounce off each other, controllers are stopped and triggers hear.
    /// Queries have their own masks and ignore this. All layers meet at the start.
    static bool LayersCollide(int a, int b);
    static void SetLayersCollide(int a, int b, bool collide);

    /// Units per second squared; pulls rigid bodies and falling character controllers.
    static Vec3 Gravity();
    static void SetGravity(const Vec3& gravity);
};

}  // namespace platform
