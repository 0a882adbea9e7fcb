/*
 * Keeps the render world's list of lights current: a light inserts itself on entering the world
 * and erases itself on leaving.
 */
#include "platform/render/Light.h"

#include "platform/render/detail/RenderWorld.h"

namespace platform {

void Light::OnEnterWorld() {
    RenderWorld::Insert(RenderWorld::Get().lights, this);
}

void Light::OnLeaveWorld() {
    RenderWorld::Erase(RenderWorld::Get().lights, this);
}

}  // namespace platform
