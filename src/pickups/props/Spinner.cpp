/*
 * Each frame multiplies a small turn onto the right of the local rotation, which keeps the axes
 * the object's own.
 */
#include "pickups/props/Spinner.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace game {

void Spinner::Update() {
    platform::GameObject& node = Node();
    node.SetLocalRotation(node.LocalRotation() * platform::Euler(rotationSpeed * platform::Time::Delta()));
}

}  // namespace game
