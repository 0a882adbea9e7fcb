#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {

namespace detail {
struct BodyProxy;
class PhysicsWorld;
}  // namespace detail

/// How a push is measured.
enum class ForceMode : uint8_t {
    Force = 0,           ///< Newtons, spread over the next step.
    Acceleration = 1,    ///< Units per second squared over the next step, whatever the mass.
    Impulse = 2,         ///< Newton seconds, at once.
    VelocityChange = 3,  ///< Units per second, at once, whatever the mass.
};

/// Makes its object a simulated body: after each fixed step the body drives the object's pose. The solid colliders on
/// the same object give its shape; a body without one still moves, and its triggers still hear.
class Rigidbody : public Component {
public:
    Rigidbody() { WatchMoves(); }

    /// Kilograms.
    float Mass() const { return mass; }
    void SetMass(float newMass);
    /// A kinematic body ignores forces and gravity and follows its object wherever the game puts it.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return usesGravity; }
    void SetUseGravity(bool use);
    /// Per second: the speed falls by a factor of e^-drag each second.
    float Drag() const { return drag; }
    void SetDrag(float newDrag);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float newDrag);
    /// Off, the body and its colliders are absent from every query and touch nothing.
    bool DetectsCollisions() const { return detectsCollisions; }
    void SetDetectCollisions(bool detect);

    /// Units per second.
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    /// As `AddForce`, but also turns the body by pushing at a world point.
    void AddForceAtPosition(const Vec3& force, const Vec3& point, ForceMode mode = ForceMode::Force);
    /// Pushes the body away from `center` (moved down by `upwardsModifier` for the direction only, which lifts what
    /// lies beside the blast) with a strength that falls to zero at `radius` units; a radius of 0 reaches everywhere.
    void AddExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier = 0.f,
                           ForceMode mode = ForceMode::Force);

    /// A body at rest sleeps and costs nothing until something touches or pushes it.
    bool IsSleeping() const;

private:
    friend class detail::PhysicsWorld;

    void OnEnterWorld() override;
    void OnLeaveWorld() override;
    void OnMoved() override;
    void OnLayerChanged() override;

    detail::BodyProxy* proxy = nullptr;  ///< Owned by the physics world while the body is in it.
    float mass = 1.f;
    float drag = 0.f;
    float angularDrag = 0.05f;
    bool isKinematic = false;
    bool usesGravity = true;
    bool detectsCollisions = true;
};

}  // namespace platform
