/*
 * Lays and expires the points of a ribbon, and keeps the renderer listed in the particle world's
 * `trails` while it is in the world.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/render/detail/ParticleWorld.h"
#include "platform/render/detail/RenderWorld.h"
#include "platform/scene/GameObject.h"

namespace platform {

void TrailRenderer::OnEnterWorld() {
    RenderWorld::Insert(ParticleWorld::Get().trails, this);
}

void TrailRenderer::OnLeaveWorld() {
    RenderWorld::Erase(ParticleWorld::Get().trails, this);
}

// Old points go before the emitting check, so a ribbon that stopped emitting still runs out from
// its oldest end.
void TrailRenderer::Advance(float now) {
    while (!points.empty() && now - points.front().bornAt >= time) points.pop_front();
    if (!isEmitting) return;
    const Vec3 position = Node().Position();
    if (points.empty() || Distance(points.back().position, position) >= minVertexDistance) {
        points.push_back({position, now});
    }
}

}  // namespace platform
