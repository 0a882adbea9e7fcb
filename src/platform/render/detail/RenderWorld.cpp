/*
 * Fetches the render world from the application's state, and leaves the filling of a draw list to
 * the renderer itself.
 */
#include "platform/render/detail/RenderWorld.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Application.h"

namespace platform {

RenderWorld& RenderWorld::Get() {
    return AppState<RenderWorld>();
}

void RenderWorld::Collect(const Renderer& renderer, DrawList& list, const Vec3& eye) {
    renderer.Collect(list, eye);
}

}  // namespace platform
