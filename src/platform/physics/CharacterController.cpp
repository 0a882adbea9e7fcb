#include "platform/physics/CharacterController.h"

#include <algorithm>

#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"

namespace platform {

using detail::PhysicsWorld;

namespace {

/// Sweeps after the first that one pass may take to slide round what it meets.
constexpr int kMaxSlides = 4;
/// Units: shorter moves are not swept.
constexpr float kMinMove = 1e-5f;
/// A surface facing down more steeply than this (the y of its normal) is a ceiling.
constexpr float kCeilingNormalY = -0.1f;

}  // namespace

void CharacterController::OnEnterWorld() {
    CapsuleCollider::OnEnterWorld();
    isSettled = false;
    fallSpeed = 0.f;
    PhysicsWorld::Get().Add(*this);
}

void CharacterController::OnLeaveWorld() {
    PhysicsWorld::Get().Remove(*this);
    CapsuleCollider::OnLeaveWorld();
}

Vec3 CharacterController::CapsuleCenter() const {
    return WorldCenter();
}

void CharacterController::MoveTo(const Vec3& capsuleCenter) {
    GameObject& node = Node();
    node.SetPosition(node.Position() + (capsuleCenter - CapsuleCenter()));
}

void CharacterController::NoteHit(Collider& collider, const Vec3& point, const Vec3& normal, const Vec3& direction,
                                  float length) {
    if (normal.y >= std::cos(slopeLimit * kDegToRad)) {
        flags = flags | CollisionFlags::Below;
    } else if (normal.y <= kCeilingNormalY) {
        flags = flags | CollisionFlags::Above;
    } else {
        flags = flags | CollisionFlags::Sides;
    }
    if (isNotingHits && hitCount < kMaxHits) hits[size_t(hitCount++)] = {&collider, point, normal, direction, length};
}

Vec3 CharacterController::Slide(const Vec3& from, const Vec3& displacement, bool isHorizontal) {
    PhysicsWorld& world = PhysicsWorld::Get();
    const float walkableY = std::cos(slopeLimit * kDegToRad);
    Vec3 position = from;
    Vec3 remaining = displacement;
    Vec3 firstNormal;
    bool hasFirst = false;
    for (int slide = 0; slide < kMaxSlides; ++slide) {
        const float length = Length(remaining);
        if (length < kMinMove) break;
        const Vec3 direction = remaining / length;
        // The sweep reaches a skin further than the move, so that a surface that the capsule rests against is felt.
        const float reach = length + skinWidth;
        const auto hit = world.SweepController(*this, position, position + direction * reach);
        if (!hit) {
            position += remaining;
            break;
        }
        const float advance = std::clamp(hit->fraction * reach - skinWidth, 0.f, length);
        position += direction * advance;
        NoteHit(*hit->collider, hit->point, hit->normal, direction, length);

        Vec3 normal = hit->normal;
        // Walking, ground steeper than the slope limit stops the capsule as a wall would, instead of lifting it.
        if (isHorizontal && normal.y < walkableY) normal = Normalize(WithY(normal, 0.f));
        remaining = direction * (length - advance);
        remaining -= normal * std::min(dot(remaining, normal), 0.f);
        if (hasFirst && dot(remaining, firstNormal) < 0.f) {
            // Pressed into a corner: only the crease between the two surfaces is left to slide along.
            const Vec3 crease = Normalize(cross(firstNormal, normal));
            remaining = crease * dot(remaining, crease);
        }
        firstNormal = normal;
        hasFirst = true;
    }
    return position;
}

void CharacterController::SettleDirectMove() {
    GameObject& node = Node();
    const Vec3 position = node.Position();
    if (!isSettled) {
        settledPosition = position;
        isSettled = true;
        return;
    }
    const Vec3 jump = position - settledPosition;
    if (jump == Vec3()) return;
    settledPosition = position;
    if (Length(jump) > std::max(WorldHeight(), 2.f * WorldRadius())) return;  // a teleport

    PhysicsWorld::Get().Refresh();
    const CollisionFlags kept = flags;
    isNotingHits = false;
    const Vec3 end = CapsuleCenter();
    const Vec3 start = end - jump;
    const Vec3 reached = Slide(start, jump, false);
    isNotingHits = true;
    flags = kept;
    if (reached != end) {
        MoveTo(reached);
        settledPosition = node.Position();
    }
}

CollisionFlags CharacterController::Move(const Vec3& displacement) {
    if (!IsActiveAndEnabled()) return flags = CollisionFlags::None;
    PhysicsWorld::Get().Refresh();
    SettleDirectMove();
    PhysicsWorld::Get().Refresh();

    const bool wasGrounded = IsGrounded();
    flags = CollisionFlags::None;
    hitCount = 0;
    const Vec3 start = CapsuleCenter();
    const Vec3 across = WithY(displacement, 0.f);
    const float rise = std::max(displacement.y, 0.f);
    const float fall = std::max(-displacement.y, 0.f);

    // Up by the step offset, across, and down again: a step lower than the offset is climbed on the way.
    const float lift = wasGrounded && SqrLength(across) > 0.f ? stepOffset : 0.f;
    Vec3 position = Slide(start, {0.f, rise + lift, 0.f}, false);
    const float lifted = std::clamp(position.y - start.y - rise, 0.f, lift);
    position = Slide(position, across, true);
    const float drop = lifted + fall;
    if (drop > 0.f) position = Slide(position, {0.f, -drop, 0.f}, false);

    MoveTo(position);
    settledPosition = Node().Position();
    const float seconds = Time::Delta();
    velocity = seconds > 0.f ? (position - start) / seconds : Vec3();

    // The hits are told only now, when the move is over, so a listener may move or disable the controller.
    const int count = hitCount;
    const std::array<PendingHit, kMaxHits> told = hits;
    Ref<CharacterController> self(*this);
    for (int i = 0; i < count; ++i) {
        const PendingHit& pending = told[size_t(i)];
        for (size_t c = 0; self && c < Node().Components().size(); ++c) {
            Component* component = Node().Components()[c].get();
            auto* listener = dynamic_cast<ControllerHitListener*>(component);
            if (!listener || !component->IsActiveAndEnabled()) continue;
            const ControllerHit hit{*this,          *pending.collider, pending.point,
                                    pending.normal, pending.direction, pending.length};
            Guarded([&] { listener->OnControllerColliderHit(hit); });
        }
    }
    return flags;
}

CollisionFlags CharacterController::SimpleMove(const Vec3& groundVelocity) {
    const float seconds = Time::Delta();
    if (IsGrounded()) fallSpeed = 0.f;
    fallSpeed += Length(Physics::Gravity()) * seconds;
    return Move(WithY(groundVelocity, 0.f) * seconds + Normalize(Physics::Gravity()) * (fallSpeed * seconds));
}

}  // namespace platform
