#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace game {

class CollectibleParameter;
class Collector;

/// A pickup in the scene, updated by the game states.
class Collectible : public platform::Component {
public:
    std::shared_ptr<CollectibleParameter> parameter;
    platform::Event<Collectible&> OnDisappear;

    /// Taken by `collector`, or by nobody when null.
    virtual void GetCollected(Collector* collector);
    virtual void Respawn();
    /// After the parameter's first-spawn delay.
    void DelayedSpawn();
    /// One frame of play.
    virtual void OnUpdate();
};

}  // namespace game
