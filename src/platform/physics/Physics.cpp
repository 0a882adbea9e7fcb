/*
 * Passes each call straight on to the world that PhysicsWorld::Get answers, so nothing is stored
 * or checked here. The queries bring queued moves and shape changes up to date before they look,
 * and the settings go to the same world that steps the bodies.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/detail/PhysicsWorld.h"

namespace platform {

using detail::PhysicsWorld;

std::optional<RayHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                                       TriggerHits triggers) {
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, mask, triggers);
}

size_t Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, std::span<RayHit> hits,
                           LayerMask mask, TriggerHits triggers) {
    return PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, hits, mask, triggers);
}

// Throws std::invalid_argument when `hits` is shorter than `directions`; places past the last
// direction are left as they were.
void Physics::RaycastFan(const Vec3& origin, std::span<const Vec3> directions, float maxDistance,
                         std::span<std::optional<RayHit>> hits, LayerMask mask, TriggerHits triggers) {
    PhysicsWorld::Get().RaycastFan(origin, directions, maxDistance, hits, mask, triggers);
}

size_t Physics::OverlapSphere(const Vec3& center, float radius, std::span<Collider*> found, LayerMask mask) {
    return PhysicsWorld::Get().OverlapSphere(center, radius, found, mask);
}

bool Physics::LayersCollide(int a, int b) {
    return PhysicsWorld::Get().LayersCollide(a, b);
}

// Holds for both orders, as the world writes the pair into both layers' rows.
void Physics::SetLayersCollide(int a, int b, bool collide) {
    PhysicsWorld::Get().SetLayersCollide(a, b, collide);
}

Vec3 Physics::Gravity() {
    return PhysicsWorld::Get().Gravity();
}

void Physics::SetGravity(const Vec3& gravity) {
    PhysicsWorld::Get().SetGravity(gravity);
}

}  // namespace platform
