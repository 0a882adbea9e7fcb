/*
 * Stores a local pose and caches the world matrix and rotation derived from it. Setters write
 * local values and call `Invalidate`; the next world read calls `Refresh`, which brings the parent
 * up to date first. An up-to-date transform therefore has up-to-date ancestors, provided that
 * `OnInvalidated` passes the news on to the children, which this class does not know.
 */
#include "platform/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform {

void Transform::SetLocalPosition(const Vec3& position) {
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(const Vec3& scale) {
    localScale = scale;
    Invalidate();
}

Quat Transform::Rotation() const {
    if (isStale) Refresh();
    return worldRotation;
}

Vec3 Transform::WorldScale() const {
    return parentTransform ? parentTransform->WorldScale() * localScale : localScale;
}

void Transform::SetPosition(const Vec3& position) {
    localPosition = parentTransform ? parentTransform->InverseTransformPoint(position) : position;
    Invalidate();
}

void Transform::SetRotation(const Quat& rotation) {
    localRotation = parentTransform ? Inverse(parentTransform->Rotation()) * rotation : rotation;
    Invalidate();
}

void Transform::SetPose(const Vec3& position, const Quat& rotation) {
    localPosition = parentTransform ? parentTransform->InverseTransformPoint(position) : position;
    localRotation = parentTransform ? Inverse(parentTransform->Rotation()) * rotation : rotation;
    Invalidate();
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(glm::inverse(WorldMatrix()) * Vec4(world, 1.f));
}

void Transform::SetParentTransform(const Transform* parent, bool keepWorldPose) {
    if (keepWorldPose) {
        // The world pose must be read before `parentTransform` changes, as it is worked out
        // through the old parent.
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        const Vec3 scale = WorldScale();
        parentTransform = parent;
        const Vec3 parentScale = parent ? parent->WorldScale() : kOne;
        // A world scale of 6 below a parent of 2 becomes a local 3. If one axis of the parent is
        // zero, no axis is divided and the world scale becomes the local one.
        localScale = glm::all(glm::notEqual(parentScale, Vec3(0.f))) ? scale / parentScale : scale;
        SetPose(position, rotation);
    } else {
        parentTransform = parent;
        Invalidate();
    }
}

void Transform::Invalidate() {
    // A stale pose has stale descendants and has told its watchers already.
    if (isStale) return;
    // Set before the call, so a watcher that reads the world pose in `OnInvalidated` gets a fresh
    // one.
    isStale = true;
    OnInvalidated();
}

void Transform::Refresh() const {
    Mat4 local = glm::translate(Mat4(1.f), localPosition) * glm::mat4_cast(localRotation);
    local = glm::scale(local, localScale);
    worldMatrix = parentTransform ? parentTransform->WorldMatrix() * local : local;
    worldRotation = parentTransform ? parentTransform->Rotation() * localRotation : localRotation;
    isStale = false;
}

}  // namespace platform
