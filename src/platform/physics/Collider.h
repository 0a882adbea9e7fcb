#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class Rigidbody;

namespace detail {
struct ColliderProxy;
class PhysicsWorld;
}  // namespace detail

/// A solid or trigger shape on its object, in the object's local space. Physics sees it while it is active and
/// enabled; navigation bakes the solid ones that no moving body carries.
class Collider : public Component {
public:
    /// Heard by overlaps, not by rays that ignore triggers, and never blocks.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    /// True when no rigid body on the object or above it moves the shape, so that navigation may bake it.
    bool IsStatic() const;
    /// The rigid body on the object or the nearest one above it; null when there is none.
    Rigidbody* AttachedRigidbody() const;

    /// The box round the shape in world space.
    virtual Bounds WorldBounds() const = 0;
    /// The point of the shape nearest to `point`, in world space; `point` itself when it lies inside.
    virtual Vec3 ClosestPoint(const Vec3& point) const = 0;
    /// Appends the shape's surface in world space as triangles, each with `cross(b - a, c - a)` pointing outward.
    virtual void AppendTriangles(std::vector<Vec3>& vertices, std::vector<uint32_t>& indices) const = 0;

protected:
    Collider() { WatchMoves(); }

    /// The shape changed size or place on its object.
    void OnShapeChanged();

    void OnEnterWorld() override;
    void OnLeaveWorld() override;

private:
    friend class detail::PhysicsWorld;

    void OnMoved() override;
    void OnLayerChanged() override;

    detail::ColliderProxy* proxy = nullptr;  ///< Owned by the physics world while the collider is in it.
    bool isTrigger = false;
};

/// A box along the object's axes.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(const Vec3& size = kOne, const Vec3& center = {}) : size(size), center(center) {}

    /// The world pose of the box's middle, without scale; its world size is `Size()` times the world scale.
    Vec3 WorldCenter() const;

    const Vec3& Size() const { return size; }
    const Vec3& Center() const { return center; }
    void SetSize(const Vec3& newSize);
    void SetCenter(const Vec3& newCenter);

    Bounds WorldBounds() const override;
    Vec3 ClosestPoint(const Vec3& point) const override;
    void AppendTriangles(std::vector<Vec3>& vertices, std::vector<uint32_t>& indices) const override;

private:
    Vec3 size;
    Vec3 center;
};

/// A ball. Its world radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, const Vec3& center = {}) : radius(radius), center(center) {}

    float Radius() const { return radius; }
    const Vec3& Center() const { return center; }
    void SetRadius(float newRadius);
    void SetCenter(const Vec3& newCenter);
    /// In world units.
    float WorldRadius() const;
    Vec3 WorldCenter() const;

    Bounds WorldBounds() const override;
    Vec3 ClosestPoint(const Vec3& point) const override;
    void AppendTriangles(std::vector<Vec3>& vertices, std::vector<uint32_t>& indices) const override;

private:
    float radius;
    Vec3 center;
};

/// A cylinder with round ends along the object's y axis; `height` includes both ends.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius = 0.5f, float height = 2.f, const Vec3& center = {})
        : radius(radius), height(height), center(center) {}

    float Radius() const { return radius; }
    float Height() const { return height; }
    const Vec3& Center() const { return center; }
    void SetRadius(float newRadius);
    void SetHeight(float newHeight);
    void SetCenter(const Vec3& newCenter);

    /// In world units: the radius grows with the larger of the x and z scales, the height with the y scale.
    float WorldRadius() const;
    float WorldHeight() const;
    Vec3 WorldCenter() const;
    /// The world ends of the segment whose points lie `WorldRadius()` inside the surface.
    std::pair<Vec3, Vec3> WorldSegment() const;

    Bounds WorldBounds() const override;
    Vec3 ClosestPoint(const Vec3& point) const override;
    void AppendTriangles(std::vector<Vec3>& vertices, std::vector<uint32_t>& indices) const override;

private:
    float radius;
    float height;
    Vec3 center;
};

}  // namespace platform
