/*
 * Registers a box with `NavSystem` and reports its changes, so that the holes under it are decided
 * again.
 */
#include "platform/navigation/NavMeshBridge.h"

#include "platform/navigation/detail/NavSystem.h"
#include "platform/scene/GameObject.h"

namespace platform {

void NavMeshBridge::SetSize(const Vec3& newSize) {
    size = newSize;
    if (IsActiveAndEnabled()) NavSystem::Get().ObstacleChanged();
}

// The result lies along the world's axes, so a turned bridge covers more than its own box.
Bounds NavMeshBridge::WorldBounds() const {
    return Bounds::FromCenter({}, size).Transformed(Node().WorldMatrix());
}

void NavMeshBridge::OnEnterWorld() {
    NavSystem::Get().AddBridge(*this);
}

void NavMeshBridge::OnMoved() {
    NavSystem::Get().ObstacleChanged();
}

void NavMeshBridge::OnLeaveWorld() {
    NavSystem::Get().RemoveBridge(*this);
}

}  // namespace platform
