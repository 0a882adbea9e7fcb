/*
 * Hands mesh queries to the world that `NavSystem` keeps ready, with a fixed answer when there is
 * none. Asking for that world can bake a pending surface or cut holes first, so even `Exists` may
 * do real work.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/detail/NavSystem.h"

namespace platform {

bool NavMesh::SamplePosition(const Vec3& point, float maxDistance, NavMeshHit& hit) {
    NavWorld* world = NavSystem::Get().Ready();
    if (!world) {
        hit = {};
        return false;
    }
    return world->SamplePosition(point, maxDistance, hit);
}

bool NavMesh::Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit) {
    NavWorld* world = NavSystem::Get().Ready();
    if (!world) {
        // The ray stops where it starts: distance 0, no normal, blocked.
        hit = {from, {}, 0.f, true};
        return true;
    }
    return world->Raycast(from, to, hit);
}

bool NavMesh::CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path) {
    NavWorld* world = NavSystem::Get().Ready();
    if (!world) {
        path.corners.clear();
        path.status = PathStatus::Invalid;
        return false;
    }
    return world->CalculatePath(from, to, path);
}

bool NavMesh::Exists() {
    return NavSystem::Get().Ready() != nullptr;
}

}  // namespace platform
