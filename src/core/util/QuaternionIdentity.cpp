/*
 * Writes `quaternion` back over the object's rotation on each update.
 */
#include "core/util/QuaternionIdentity.h"

#include "platform/scene/GameObject.h"

namespace game {

void QuaternionIdentity::Update() {
    Node().SetRotation(quaternion);
}

}  // namespace game
