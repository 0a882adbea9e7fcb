#pragma once

#include "characters/behaviour/BaseBehaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
}

namespace game {

/// What the computer attack behaviours share: a target to turn toward, and a frame step that turns the body at the
/// role's turning speed, steps the weapon and collects. The weapon decides when to fire.
class AttackBehaviour : public BaseBehaviour {
public:
    using BaseBehaviour::BaseBehaviour;

    void DoBehaviour() override;
    /// The agent stops turning the body.
    void OnStart() override;
    /// The agent turns the body again.
    void OnExit() override;

    /// Null once the target is destroyed.
    platform::GameObject* Target() const;
    void SetTarget(platform::GameObject* newTarget);

private:
    platform::Ref<platform::GameObject> target;
};

}  // namespace game
