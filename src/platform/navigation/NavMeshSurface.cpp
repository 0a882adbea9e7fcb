#include "platform/navigation/NavMeshSurface.h"

#include "platform/navigation/detail/NavSystem.h"

namespace platform {

void NavMeshSurface::Bake() {
    NavSystem::Get().Bake(*this);
}

void NavMeshSurface::OnEnterWorld() {
    NavSystem::Get().AddSurface(*this);
}

void NavMeshSurface::OnLeaveWorld() {
    NavSystem::Get().RemoveSurface(*this);
}

}  // namespace platform
