/*
 * Keeps the render world's list of outlines in step with those now in the world.
 */
#include "platform/render/Outline.h"

#include "platform/render/detail/RenderWorld.h"

namespace platform {

void Outline::OnEnterWorld() {
    RenderWorld::Insert(RenderWorld::Get().outlines, this);
}

void Outline::OnLeaveWorld() {
    RenderWorld::Erase(RenderWorld::Get().outlines, this);
}

}  // namespace platform
