#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/PlatformTypes.h"
#include "pickups/collect/CollectibleResource.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/tween/Tween.h"

namespace game {

class Collector;
class WeaponUser;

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

/// Invisibility: the player's body and weapon take the invisible material, anyone else's renderers switch off, and
/// the character cannot die until the effect ends. Effects of one stack share the recorded looks; only the newest
/// one gives them back.
class InvisibleResourceProcessor : public CollectibleResourceProcessor, public platform::Object {
public:
    /// Renderers by first record, with the materials they had then.
    using Looks = std::vector<std::pair<platform::Ref<platform::Renderer>, std::vector<MaterialPtr>>>;

    InvisibleResourceProcessor(const CollectibleResource& resource, Collector& collector);
    void Clear() override;

private:
    void TurnInvisible();
    void TurnVisible();
    void HideWeapon(WeaponUser* model);
    void Hide(platform::Renderer& renderer) const;

    std::shared_ptr<Looks> originalMaterials = std::make_shared<Looks>();
    bool canTurnVisible = true;
    bool isVisible = true;
    platform::Task endTimer;
};

}  // namespace game
