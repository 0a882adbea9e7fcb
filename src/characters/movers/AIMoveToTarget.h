#pragma once

#include "characters/movers/AIMover.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
}

namespace game {

/// Runs to a scene object, such as a weapon pickup.
class AIMoveToTarget : public AIMover {
public:
    explicit AIMoveToTarget(Character& character);
    void Move() override;
    /// Toward the target while it is active; else the body's own position.
    platform::Vec3 GetNextPosition() override;

    platform::Ref<platform::GameObject> Target;
};

}  // namespace game
