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

class Character;
class Collector;
class StealthBox;
class WeaponUser;

/// One effect of one grant in a character's pickup store: it counts while available and is ended by `Clear`.
class CollectibleResourceProcessor {
public:
    /// Stamps the game time of the grant; the kinds apply their effect as they are made.
    CollectibleResourceProcessor(const CollectibleResource& resource, Collector& collector);
    virtual ~CollectibleResourceProcessor() = default;
    CollectibleResourceProcessor(const CollectibleResourceProcessor&) = delete;
    CollectibleResourceProcessor& operator=(const CollectibleResourceProcessor&) = delete;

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

/// Invisibility: the player's body, arms and weapon take the invisible material, anyone else's renderers switch off,
/// and the character cannot die until the effect ends. Effects of one stack share the recorded looks; only the newest
/// one gives them back.
class InvisibleResourceProcessor : public CollectibleResourceProcessor, public platform::Object {
public:
    /// Renderers by first record, with the materials they had then.
    using Looks = std::vector<std::pair<platform::Ref<platform::Renderer>, std::vector<MaterialPtr>>>;

    InvisibleResourceProcessor(const CollectibleResource& resource, Collector& collector);
    void Clear() override;

    /// This effect is the one that gives the looks back and follows weapon changes.
    bool CanTurnVisible() const { return canTurnVisible; }
    /// The looks to give back, shared by the invisibility effects of one stack.
    const std::shared_ptr<Looks>& OriginalMaterials() const { return originalMaterials; }
    void SetOriginalMaterials(std::shared_ptr<Looks> looks) { originalMaterials = std::move(looks); }

private:
    void TurnInvisible();
    void TurnVisible();
    void HideWeapon(WeaponUser* model);
    /// Keeps the renderer's present materials to give back, unless they are kept already.
    void Record(platform::Renderer* renderer);
    void Hide(platform::Renderer& renderer) const;

    std::shared_ptr<Looks> originalMaterials = std::make_shared<Looks>();
    bool canTurnVisible = true;
    bool isVisible = true;
    platform::Task delayedTurnVisibleRoutine;
};

/// Stealth: a box is worn while the grant lasts; whenever the wearer stands still it sits in it, cannot die, and every
/// detection radius shrinks past it for the grant's amount of seconds. Only the first live stealth effect does this;
/// a later one stays in the store and does nothing.
class StealthResourseProcessor : public CollectibleResourceProcessor, public platform::Object {
public:
    /// The detection reduction granted while sitting: more than any detection radius.
    static constexpr float kSittingDetectReduction = 10001.f;

    StealthResourseProcessor(const CollectibleResource& resource, Collector& collector);
    ~StealthResourseProcessor() override;
    void Clear() override;

    /// The box worn, equipping a new one when the stored one is gone or switched off; null while unequipped.
    StealthBox* GetStealthBox();
    bool IsInStealthMode() const { return isInStealthMode; }

private:
    void EnterStealthMode(Character& who);
    void LeaveStealthMode(Character& who);
    void ListenToBehaviours();
    void Unequip();
    platform::Routine Cooldown();

    CollectibleResource invisibleResource;
    platform::Ref<StealthBox> stealthBox;
    platform::Task processingRoutine;
    float availableUseTime = 0.f;
    bool isInStealthMode = false;
    /// Set while it wears a box and listens.
    bool isEquipped = false;
};

}  // namespace game
