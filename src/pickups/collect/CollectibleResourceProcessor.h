#pragma once

#include <memory>

#include "pickups/collect/CollectibleResource.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace game {

class Collector;

/// One effect of one grant in a character's pickup store: it counts while available and is ended by `Clear`.
class CollectibleResourceProcessor {
public:
    /// Stamps the game time of the grant; the kinds apply their effect as they are made.
    CollectibleResourceProcessor(const CollectibleResource& resource, Collector& collector);
    virtual ~CollectibleResourceProcessor() = default;
    CollectibleResourceProcessor(const CollectibleResourceProcessor&) = delete;
    CollectibleResourceProcessor& operator=(const CollectibleResourceProcessor&) = delete;

    /// The effect for a grant, by its type; its construction applies it.
    static std::unique_ptr<CollectibleResourceProcessor> Make(const CollectibleResource& resource,
                                                              Collector& collector);

    const CollectibleResource& Resource() const { return resource; }
    /// Game seconds.
    float TimeCollected() const { return timeCollected; }
    /// A grant that never expires always is; others for `effectiveTime` seconds after they were taken.
    virtual bool IsAvailable() const;
    /// Ends the effect.
    virtual void Clear() {}

protected:
    Collector* collector;
    CollectibleResource resource;
    float timeCollected;
};

/// Coins and keys, paid into the player's profile; letters act through their pickup.
class PlayerResourceProcessor : public CollectibleResourceProcessor {
public:
    PlayerResourceProcessor(const CollectibleResource& resource, Collector& collector);
};

/// The shield: the barrier shows and the character cannot die until it ends, in real time.
class ShieldProcessor : public CollectibleResourceProcessor {
public:
    ShieldProcessor(const CollectibleResource& resource, Collector& collector);
    ~ShieldProcessor() override;
    void Clear() override;

private:
    void End();

    platform::Tween delayedCall;
};

}  // namespace game
