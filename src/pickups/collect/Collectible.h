#pragma once

#include <memory>

#include "core/PlatformTypes.h"
#include "core/audio/TypeSoundIngame.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"

namespace game {

class CollectibleParameter;
class Collector;

/// A pickup in the scene, updated by the game states.
class Collectible : public platform::Component {
public:
    /// World units above the pickup at which its collect effect appears.
    static constexpr float kCollectFxHeight = 2.f;

    std::shared_ptr<CollectibleParameter> parameter;
    /// Played when the player takes it.
    TypeSoundIngame collectSFX = TypeSoundIngame::NONE;
    /// A one-shot effect where it was taken; may be empty.
    platform::Template collectFX;
    /// The visible part.
    platform::Ref<platform::GameObject> model;
    /// On the pickup layer, which the stores' reach query finds.
    platform::Ref<platform::Collider> collider;
    /// Raised when it is taken (a letter excepted) and whenever it is disabled.
    platform::Event<Collectible&> OnDisappear;

    /// Shown and not taken.
    bool IsAlive() const;
    void SetIsAlive(bool alive) { isAlive = alive; }

    /// Taken by `collector`, or by nobody when null.
    virtual void GetCollected(Collector* collector);
    virtual void Respawn();
    /// Hides it now and shows it `seconds` of game time after play first begins.
    void DelayedSpawn(float seconds);
    /// One frame of play.
    virtual void OnUpdate();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void SetShown(bool shown);
    platform::Routine RespawnAfter(float seconds);
    platform::Routine SpawnOncePlaying(float seconds);

    bool isAlive = true;
};

}  // namespace game
