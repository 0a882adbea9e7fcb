#include "platform/navigation/NavMeshSurface.h"

#include "platform/navigation/detail/NavSystem.h"

namespace platform {

void NavMeshSurface::Bake() {
    // Only a surface in the world can be in force: leaving it is what ends its mesh.
    if (IsActiveAndEnabled()) NavSystem::Get().Bake(*this);
}

void NavMeshSurface::OnEnterWorld() {
    NavSystem::Get().AddSurface(*this);
}

void NavMeshSurface::OnLeaveWorld() {
    NavSystem::Get().RemoveSurface(*this);
}

}  // namespace platform
