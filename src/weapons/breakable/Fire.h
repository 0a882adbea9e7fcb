#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ParticleSystem;
}

namespace game {

class CollectibleParameter;

/// A fire spot: dark until level content makes it roll, then it may burst into flames every `timeBetweenCheck`; put
/// out, it drops gold around itself once.
class Fire : public platform::Component {
public:
    float chanceToBurstIntoFlames = 0.3f;  ///< From 0 to 1, per roll.
    float timeBetweenCheck = 2.f;          ///< Game seconds between rolls.
    float timeToExtinguish = 1.f;          ///< Game seconds of putting out left.
    std::shared_ptr<CollectibleParameter> goldParameter;
    int goldAmount = 0;
    platform::Ref<platform::ParticleSystem> flames;

    /// Rolls once; on success the flames start.
    void TryBurstIntoFlames();
    /// Out for good.
    void StopFire();
    bool IsBurning() const;
    bool CanBurstIntoFlames() const;
    /// Game time at which the flames started; -1 while dark.
    float StartTime() const { return startTime; }
    bool IsExtinguished() const { return isExtinguished; }
    bool IsBeingExtinguished() const { return isBeingExtinguished && !isExtinguished; }
    /// Putting out starts only while there is time left to put out.
    void SetIsBeingExtinguished(bool being);

private:
    static constexpr float kDark = -1.f;

    void Awake() override;
    void Update() override;
    void PutOut();
    void ScatterGold();

    float startTime = kDark;
    bool isBeingExtinguished = false;
    bool isExtinguished = false;
    float lastCheckTime = 3.4028235e38f;
};

}  // namespace game
