/*
 * Enters its joint in the physics world and takes out only one whose proxy remains.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/detail/PhysicsWorld.h"

namespace platform {

void Joint::OnEnterWorld() {
    detail::PhysicsWorld::Get().Add(*this);
}

void Joint::OnLeaveWorld() {
    if (proxy) detail::PhysicsWorld::Get().Remove(*this);
}

}  // namespace platform
