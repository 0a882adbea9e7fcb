#include "platform/navigation/NavMeshObstacle.h"

#include "platform/navigation/detail/NavSystem.h"
#include "platform/scene/GameObject.h"

namespace platform {

NavMeshObstacle::NavMeshObstacle() {
    WatchMoves();
}

void NavMeshObstacle::SetShape(ObstacleShape newShape) {
    shape = newShape;
    Changed();
}

void NavMeshObstacle::SetCenter(const Vec3& newCenter) {
    center = newCenter;
    Changed();
}

void NavMeshObstacle::SetSize(const Vec3& newSize) {
    size = newSize;
    Changed();
}

void NavMeshObstacle::SetRadius(float radius) {
    size.x = size.z = 2.f * radius;
    Changed();
}

void NavMeshObstacle::SetCarving(bool carving) {
    if (carving == isCarving) return;
    isCarving = carving;
    Changed();
}

Vec3 NavMeshObstacle::WorldCenter() const {
    return Node().TransformPoint(center);
}

// A mirrored scale gives no negative size. A cylinder of size (1, 2, 1) scaled by (3, 1, 2) has
// halves 1.5, 1 and 1, and so a radius of 1.5.
Vec3 NavMeshObstacle::WorldHalfSize() const {
    const Vec3 half = glm::abs(size * Node().WorldScale()) / 2.f;
    // A cylinder stays round: its radius follows the wider of the two level axes.
    if (shape == ObstacleShape::Cylinder) return {std::max(half.x, half.z), half.y, std::max(half.x, half.z)};
    return half;
}

// Forward along +z gives 0 degrees, along +x 90.
float NavMeshObstacle::WorldYaw() const {
    const Vec3 forward = Node().Forward();
    return std::atan2(forward.x, forward.z) * kRadToDeg;
}

void NavMeshObstacle::OnEnterWorld() {
    isRegistered = true;
    NavSystem::Get().AddObstacle(*this);
}

void NavMeshObstacle::OnLeaveWorld() {
    isRegistered = false;
    NavSystem::Get().RemoveObstacle(*this);
}

void NavMeshObstacle::OnMoved() {
    // Only a hole needs cutting again; a stand-in is placed afresh every step anyway.
    if (!isCarving) return;
    hasMoved = true;
    Changed();
}

void NavMeshObstacle::Changed() {
    if (isRegistered) NavSystem::Get().ObstacleChanged();
    // `NavSystem` keeps an existing hole as it is unless this mark tells it to cut again.
    if (carveRef) hasMoved = true;
}

}  // namespace platform
