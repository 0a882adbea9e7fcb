/*
 * Keeps a body's settings in the component and mirrors them into Bullet while the body is in the
 * physics world, which is when `proxy` is set. A setter stores its value and queues a rebuild, so
 * several changes in a row cost one rebuild at the next refresh. Pushes go through `Ready`, which
 * brings the queue up to date first, and they do nothing outside the world or on a kinematic body.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

namespace platform {

using detail::FromBullet;
using detail::PhysicsWorld;
using detail::ToBullet;

namespace {

/// Gives the body its latest shape and pose, so that a push lands where the body now is.
btRigidBody* Ready(detail::BodyProxy* proxy) {
    if (!proxy) return nullptr;
    PhysicsWorld::Get().Refresh();
    return proxy->rigid.get();
}

}  // namespace

void Rigidbody::SetMass(float newMass) {
    mass = newMass;
    if (proxy) PhysicsWorld::Get().Rebuild(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == isKinematic) return;
    isKinematic = kinematic;
    if (proxy) PhysicsWorld::Get().Rebuild(*this);
}

void Rigidbody::SetUseGravity(bool use) {
    usesGravity = use;
    if (proxy) PhysicsWorld::Get().Rebuild(*this);
}

void Rigidbody::SetDrag(float newDrag) {
    drag = newDrag;
    if (proxy) PhysicsWorld::Get().Rebuild(*this);
}

void Rigidbody::SetAngularDrag(float newDrag) {
    angularDrag = newDrag;
    if (proxy) PhysicsWorld::Get().Rebuild(*this);
}

void Rigidbody::SetDetectCollisions(bool detect) {
    if (detect == detectsCollisions) return;
    detectsCollisions = detect;
    if (proxy) PhysicsWorld::Get().Rebuild(*this);
}

Vec3 Rigidbody::Velocity() const {
    return proxy ? FromBullet(proxy->rigid->getLinearVelocity()) : Vec3();
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    btRigidBody* rigid = Ready(proxy);
    if (!rigid || isKinematic) return;
    rigid->setLinearVelocity(ToBullet(velocity));
    // A sleeping body would hold its new velocity without moving, so it is woken.
    rigid->activate(true);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    // Pushing at the center of mass makes the arm zero, so the body gets no turn.
    AddForceAtPosition(force, proxy ? FromBullet(Ready(proxy)->getCenterOfMassPosition()) : Vec3(), mode);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& point, ForceMode mode) {
    btRigidBody* rigid = Ready(proxy);
    if (!rigid || isKinematic) return;
    const btVector3 arm = ToBullet(point) - rigid->getCenterOfMassPosition();
    // Bullet divides a push by the mass, so the modes that disregard it multiply by it first: 10
    // at a mass of 2 goes in as 20 and comes out as 10.
    const float bodyMass = rigid->getInvMass() > 0.f ? 1.f / rigid->getInvMass() : 0.f;
    switch (mode) {
        case ForceMode::Force: rigid->applyForce(ToBullet(force), arm); break;
        case ForceMode::Acceleration: rigid->applyForce(ToBullet(force * bodyMass), arm); break;
        case ForceMode::Impulse: rigid->applyImpulse(ToBullet(force), arm); break;
        case ForceMode::VelocityChange: rigid->applyImpulse(ToBullet(force * bodyMass), arm); break;
    }
    rigid->activate(true);
}

void Rigidbody::AddExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    btRigidBody* rigid = Ready(proxy);
    if (!rigid || isKinematic) return;
    const Vec3 position = FromBullet(rigid->getCenterOfMassPosition());
    const float distance = Distance(position, center);
    if (radius > 0.f && distance > radius) return;
    // A force of 100 with a radius of 10 pushes a body 4 units away with 60. The distance is taken
    // from the real center, only the direction from the lowered one.
    const float strength = radius > 0.f ? force * (1.f - distance / radius) : force;
    const Vec3 direction = Normalize(position - (center - kUp * upwardsModifier));
    AddForce(direction * strength, mode);
}

bool Rigidbody::IsSleeping() const {
    return proxy && !isKinematic && !proxy->rigid->isActive();
}

void Rigidbody::OnEnterWorld() {
    PhysicsWorld::Get().Add(*this);
}

void Rigidbody::OnLeaveWorld() {
    if (proxy) PhysicsWorld::Get().Remove(*this);
}

void Rigidbody::OnLayerChanged() {
    if (proxy) PhysicsWorld::Get().Rebuild(*this);
}

void Rigidbody::OnMoved() {
    if (proxy) PhysicsWorld::Get().TouchPose(*this);
}

}  // namespace platform
