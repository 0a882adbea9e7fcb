#pragma once

#include <memory>

#include "core/flow/FSMAction.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Ref.h"

namespace platform {
class Collider;
}

namespace game {

class GameManager;

/// A death area: the player who enters dies, and no character inside can be turned into a zombie. During the
/// countdowns before a match and before a revive its blocker is put on the default layer.
class ZombieDisabler : public platform::Component, public platform::TriggerListener {
public:
    /// Switches the blocker's layer while its game state runs.
    class ObstacleHandler : public FSMAction {
    public:
        ObstacleHandler(FSMState& owner, platform::Ref<platform::Collider> blocker, platform::LayerMask blockerMask)
            : FSMAction(owner), blocker(std::move(blocker)), blockerMask(blockerMask) {}

        void OnEnter() override;
        void OnExit() override;

    private:
        platform::Ref<platform::Collider> blocker;
        platform::LayerMask blockerMask;
    };

    /// Optional.
    platform::Ref<platform::Collider> blocker;
    /// One layer bit: the blocker's layer outside the countdowns.
    platform::LayerMask blockerMask = 0;

    void OnTriggerEnter(platform::Collider& other) override;

private:
    void Awake() override;
    void OnDestroy() override;

    platform::Ref<GameManager> gameRoot;
    std::unique_ptr<ObstacleHandler> preStartAction;
    std::unique_ptr<ObstacleHandler> reviveAction;
};

}  // namespace game
