/*
 * Turns box, ball and capsule colliders into world-space geometry: centres, bounds, nearest points
 * and outward-facing triangles. Sizes and centres are stored in the object's local space, and the
 * world values are worked out from its transform at each call, so there is no cached copy to
 * refresh. Shape setters store their value and then go through `OnShapeChanged`, which tells the
 * physics world only while the collider has a proxy there. Moves take the same path with a
 * different flag.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <array>

#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

/// Rings from pole to pole and points round each ring of a ball or a capsule's round ends.
constexpr int kRings = 8;
constexpr int kSegments = 12;

// Magnitudes are compared, so a mirrored (negative) scale still gives a positive size.
float MaxAbs(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

/// Appends a triangle of a convex shape, turned so that its face looks away from the shape's middle.
void AppendOutward(std::vector<uint32_t>& indices, const std::vector<Vec3>& vertices, const Vec3& middle, uint32_t a,
                   uint32_t b, uint32_t c) {
    // The cross product is the side the triangle faces; if it points against the way from the
    // middle to the triangle's centre, swapping two corners turns it round. Callers may therefore
    // list corners in either direction, and a mirrored scale still comes out facing outward. This
    // holds only for convex shapes with `middle` inside.
    const Vec3 face = cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    if (dot(face, (vertices[a] + vertices[b] + vertices[c]) / 3.f - middle) < 0.f) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

/// A ball of `radius` drawn out by `halfLength` each way along `axis`; a ball when `halfLength` is 0.
void AppendRoundShape(std::vector<Vec3>& vertices, std::vector<uint32_t>& indices, const Vec3& middle, const Quat& turn,
                      float radius, float halfLength) {
    // The vectors may already hold other shapes, so each index is counted from here.
    const auto base = uint32_t(vertices.size());
    vertices.push_back(middle + turn * Vec3(0.f, radius + halfLength, 0.f));
    // Rings from the top down; the equator is drawn twice, once for each end, when the shape has a straight part.
    std::vector<float> latitudes;
    // With 8 rings this gives 67.5, 45, 22.5 and 0 degrees; the pole is a single vertex of its
    // own.
    for (int ring = 1; ring <= kRings / 2; ++ring) latitudes.push_back(90.f - ring * 180.f / kRings);
    // A capsule starts its lower half at the equator again, giving 8 rings and 98 vertices with
    // the poles; a ball skips the repeat, giving 7 rings and 86 vertices.
    const int firstBottom = halfLength > 0.f ? 0 : 1;
    for (int ring = firstBottom; ring < kRings / 2; ++ring) latitudes.push_back(-ring * 180.f / kRings);
    for (size_t ring = 0; ring < latitudes.size(); ++ring) {
        const float latitude = latitudes[ring] * kDegToRad;
        // The first four rings, including the first equator, move up by `halfLength` and the rest
        // move down, which leaves the straight side between the two equators.
        const bool isTop = ring < size_t(kRings / 2);
        const float y = radius * std::sin(latitude) + (isTop ? halfLength : -halfLength);
        for (int segment = 0; segment < kSegments; ++segment) {
            const float longitude = 2.f * kPi * float(segment) / kSegments;
            const Vec3 local(radius * std::cos(latitude) * std::cos(longitude), y,
                             radius * std::cos(latitude) * std::sin(longitude));
            vertices.push_back(middle + turn * local);
        }
    }
    vertices.push_back(middle + turn * Vec3(0.f, -radius - halfLength, 0.f));
    const auto ringCount = uint32_t(latitudes.size());
    const auto ringStart = [&](uint32_t ring) { return base + 1 + ring * kSegments; };
    // The lower pole was appended last, straight after the final ring.
    const uint32_t bottom = base + 1 + ringCount * kSegments;
    for (uint32_t segment = 0; segment < kSegments; ++segment) {
        // The last segment joins back to the first: after 11 comes 0.
        const uint32_t next = (segment + 1) % kSegments;
        AppendOutward(indices, vertices, middle, base, ringStart(0) + segment, ringStart(0) + next);
        for (uint32_t ring = 0; ring + 1 < ringCount; ++ring) {
            const uint32_t upper = ringStart(ring), lower = ringStart(ring + 1);
            AppendOutward(indices, vertices, middle, upper + segment, lower + segment, lower + next);
            AppendOutward(indices, vertices, middle, upper + segment, lower + next, upper + next);
        }
        AppendOutward(indices, vertices, middle, bottom, ringStart(ringCount - 1) + next,
                      ringStart(ringCount - 1) + segment);
    }
}

}  // namespace

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger) return;
    isTrigger = trigger;
    OnShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    return Node().GetInParent<Rigidbody>();
}

// A character controller moves its own object without a rigid body, so it has to be ruled out
// separately.
bool Collider::IsStatic() const {
    return !AttachedRigidbody() && !dynamic_cast<const CharacterController*>(this);
}

// Without a proxy there is nothing in the physics world to update. The flag is true for a changed
// shape and false in `OnMoved` for a mere change of place.
void Collider::OnShapeChanged() {
    if (proxy) detail::PhysicsWorld::Get().Touch(*this, true);
}

void Collider::OnEnterWorld() {
    detail::PhysicsWorld::Get().Add(*this);
}

void Collider::OnLeaveWorld() {
    if (proxy) detail::PhysicsWorld::Get().Remove(*this);
}

void Collider::OnMoved() {
    if (proxy) detail::PhysicsWorld::Get().Touch(*this, false);
}

void Collider::OnLayerChanged() {
    // Joining Bullet again drops the pairs that it formed under the old layer.
    OnShapeChanged();
}

void BoxCollider::SetSize(const Vec3& newSize) {
    size = newSize;
    OnShapeChanged();
}

void BoxCollider::SetCenter(const Vec3& newCenter) {
    center = newCenter;
    OnShapeChanged();
}

Vec3 BoxCollider::WorldCenter() const {
    return Node().TransformPoint(center);
}

Bounds BoxCollider::WorldBounds() const {
    return Bounds::FromCenter(center, size).Transformed(Node().WorldMatrix());
}

Vec3 BoxCollider::ClosestPoint(const Vec3& point) const {
    // The object's axes stay square to each other under its own scale, so clamping along them is exact.
    const Vec3 local = Node().InverseTransformPoint(point);
    // A negative size would otherwise put the lower limit above the upper one, which `glm::clamp`
    // does not allow. With size 2 and centre 0 on each axis, local (3, 0.5, 0) becomes (1, 0.5,
    // 0).
    const Vec3 half = glm::abs(size) / 2.f;
    return Node().TransformPoint(glm::clamp(local, center - half, center + half));
}

void BoxCollider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<uint32_t>& indices) const {
    const auto base = uint32_t(vertices.size());
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the corner number choose the positive side on x, y and z: corner 5
        // lies at +x, -y, +z. The face table below relies on this numbering.
        const Vec3 sign((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
        vertices.push_back(Node().TransformPoint(center + size * sign));
    }
    // Each face by its four corners, going round it.
    static constexpr std::array<std::array<uint32_t, 4>, 6> kFaces{
        {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}}};
    const Vec3 middle = WorldCenter();
    for (const auto& face : kFaces) {
        // Each face is split along the diagonal from its first to its third corner, so {0, 1, 3,
        // 2} gives 0-1-3 and 0-3-2.
        AppendOutward(indices, vertices, middle, base + face[0], base + face[1], base + face[2]);
        AppendOutward(indices, vertices, middle, base + face[0], base + face[2], base + face[3]);
    }
}

void SphereCollider::SetRadius(float newRadius) {
    radius = newRadius;
    OnShapeChanged();
}

void SphereCollider::SetCenter(const Vec3& newCenter) {
    center = newCenter;
    OnShapeChanged();
}

float SphereCollider::WorldRadius() const {
    const Vec3 scale = Node().WorldScale();
    // A ball stays a ball under uneven scale: radius 0.5 with scale (1, -3, 2) gives 1.5.
    return radius * std::max(MaxAbs(scale.x, scale.y), std::abs(scale.z));
}

Vec3 SphereCollider::WorldCenter() const {
    return Node().TransformPoint(center);
}

Bounds SphereCollider::WorldBounds() const {
    return Bounds::FromCenter(WorldCenter(), Vec3(2.f * WorldRadius()));
}

Vec3 SphereCollider::ClosestPoint(const Vec3& point) const {
    const Vec3 middle = WorldCenter();
    const float reach = WorldRadius();
    const Vec3 offset = point - middle;
    // The inside test comes first, so a point at the very middle is returned as it is and its zero
    // offset is never normalized.
    return SqrLength(offset) <= reach * reach ? point : middle + Normalize(offset) * reach;
}

void SphereCollider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<uint32_t>& indices) const {
    AppendRoundShape(vertices, indices, WorldCenter(), Quat(), WorldRadius(), 0.f);
}

void CapsuleCollider::SetRadius(float newRadius) {
    radius = newRadius;
    OnShapeChanged();
}

void CapsuleCollider::SetHeight(float newHeight) {
    height = newHeight;
    OnShapeChanged();
}

void CapsuleCollider::SetCenter(const Vec3& newCenter) {
    center = newCenter;
    OnShapeChanged();
}

float CapsuleCollider::WorldRadius() const {
    const Vec3 scale = Node().WorldScale();
    return radius * MaxAbs(scale.x, scale.z);
}

float CapsuleCollider::WorldHeight() const {
    // The height never drops below the diameter, which keeps the half-length in `WorldSegment`
    // from going negative. Radius 0.5 and height 2 under scale (2, 1, 1) give radius 1 and height
    // 2, which is a ball.
    return std::max(height * std::abs(Node().WorldScale().y), 2.f * WorldRadius());
}

Vec3 CapsuleCollider::WorldCenter() const {
    return Node().TransformPoint(center);
}

std::pair<Vec3, Vec3> CapsuleCollider::WorldSegment() const {
    const Vec3 middle = WorldCenter();
    // Only the rotation is applied, since the world height and radius already include the scale.
    const Vec3 along = Node().Rotation() * Vec3(0.f, WorldHeight() / 2.f - WorldRadius(), 0.f);
    return {middle - along, middle + along};
}

Bounds CapsuleCollider::WorldBounds() const {
    const auto [bottom, top] = WorldSegment();
    // The two end balls bound the whole capsule, because the straight part between them is no
    // wider.
    Bounds bounds = Bounds::FromCenter(bottom, Vec3(2.f * WorldRadius()));
    bounds.Include(Bounds::FromCenter(top, Vec3(2.f * WorldRadius())));
    return bounds;
}

Vec3 CapsuleCollider::ClosestPoint(const Vec3& point) const {
    const auto [bottom, top] = WorldSegment();
    const Vec3 along = top - bottom;
    const float lengthSquared = SqrLength(along);
    // Finds how far along the segment the point lies, held to its ends; a capsule shrunk to a ball
    // has no length to divide by and uses 0. For a segment from (0, -0.5, 0) to (0, 0.5, 0) and
    // radius 0.5, the point (2, 0.25, 0) gives t = 0.75 and the answer (0.5, 0.25, 0).
    const float t = lengthSquared > 0.f ? Clamp01(dot(point - bottom, along) / lengthSquared) : 0.f;
    const Vec3 spine = bottom + along * t;
    const float reach = WorldRadius();
    const Vec3 offset = point - spine;
    return SqrLength(offset) <= reach * reach ? point : spine + Normalize(offset) * reach;
}

void CapsuleCollider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<uint32_t>& indices) const {
    // The half-length is that of the straight part alone; when it is 0, the shape is built as a
    // plain ball with one equator.
    AppendRoundShape(vertices, indices, WorldCenter(), Node().Rotation(), WorldRadius(),
                     WorldHeight() / 2.f - WorldRadius());
}

}  // namespace platform
