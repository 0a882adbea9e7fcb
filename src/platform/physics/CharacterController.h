#pragma once

#include <array>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace platform {

/// Which sides of a controller's capsule touched something during its last move; a bit set.
enum class CollisionFlags : uint8_t {
    None = 0,
    Sides = 1,
    Above = 2,
    Below = 4,  ///< Ground no steeper than the slope limit.
};

inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return CollisionFlags(uint8_t(a) | uint8_t(b));
}
inline bool Has(CollisionFlags flags, CollisionFlags side) {
    return (uint8_t(flags) & uint8_t(side)) != 0;
}

class CharacterController;

/// One collider that a controller's move ran into.
struct ControllerHit {
    CharacterController& controller;
    Collider& collider;
    Vec3 point;
    Vec3 normal;         ///< Of the surface that was hit, facing the controller.
    Vec3 moveDirection;  ///< Unit length: the way the controller was going.
    float moveLength = 0.f;
};

/// A component that hears what its object's character controller runs into, during the move that ran into it.
class ControllerHitListener {
public:
    virtual void OnControllerColliderHit(const ControllerHit& hit) = 0;

protected:
    ~ControllerHitListener() = default;
};

/// An upright capsule that walks: it is swept along each move and slides along what it meets, climbs steps up to the
/// step offset and slopes up to the slope limit, and is never pushed by bodies. Its object may be moved directly in
/// between moves (a jump does so): the next move or fixed step carries the capsule there from where it stood, so that
/// it stops on the near side of any wall or ceiling in between. A jump of more than the capsule's height is a
/// teleport and is taken as it is.
class CharacterController : public CapsuleCollider {
public:
    explicit CharacterController(float radius = 0.5f, float height = 2.f, const Vec3& center = {0.f, 1.f, 0.f})
        : CapsuleCollider(radius, height, center) {}

    /// Units of height that it steps up onto without being stopped.
    float StepOffset() const { return stepOffset; }
    void SetStepOffset(float units) { stepOffset = units; }
    /// Degrees: steeper ground is a wall.
    float SlopeLimit() const { return slopeLimit; }
    void SetSlopeLimit(float degrees) { slopeLimit = degrees; }
    /// The gap, in units, that the capsule keeps from what it touches.
    float SkinWidth() const { return skinWidth; }
    void SetSkinWidth(float units) { skinWidth = units; }

    /// Sweeps the capsule by `displacement` units, sliding along what it meets.
    CollisionFlags Move(const Vec3& displacement);
    /// Walks at `groundVelocity` units per second for this frame's time, ignoring its height; gravity accumulates
    /// while the controller is off the ground.
    CollisionFlags SimpleMove(const Vec3& groundVelocity);

    /// It touched the ground during its last move.
    bool IsGrounded() const { return Has(flags, CollisionFlags::Below); }
    CollisionFlags Flags() const { return flags; }
    /// Units per second of the last move.
    const Vec3& Velocity() const { return velocity; }

private:
    friend class detail::PhysicsWorld;

    static constexpr int kMaxHits = 8;

    void OnEnterWorld() override;
    void OnLeaveWorld() override;
    /// Carries the capsule from where it last stood to where its object was put since, stopping at what lies between.
    void SettleDirectMove();
    /// One sweep-and-slide pass; answers how far it went.
    Vec3 Slide(const Vec3& from, const Vec3& displacement, bool isHorizontal);
    void NoteHit(Collider& collider, const Vec3& point, const Vec3& normal, const Vec3& direction, float length);
    void MoveTo(const Vec3& capsuleCenter);
    Vec3 CapsuleCenter() const;

    struct PendingHit {
        Collider* collider;
        Vec3 point;
        Vec3 normal;
        Vec3 direction;
        float length;
    };

    std::array<PendingHit, kMaxHits> hits{};
    int hitCount = 0;
    Vec3 settledPosition;  ///< The object's position at the end of the last move.
    Vec3 velocity;
    float fallSpeed = 0.f;  ///< Units per second downward, from gravity while airborne.
    float stepOffset = 0.3f;
    float slopeLimit = 45.f;
    float skinWidth = 0.02f;
    CollisionFlags flags = CollisionFlags::None;
    bool isSettled = false;
    bool isNotingHits = true;
};

}  // namespace platform
