#pragma once

#include <memory>
#include <vector>

#include "core/flow/FSMAction.h"
#include "platform/scene/Ref.h"

namespace game {

class Collectible;
class CollectibleParameter;

/// A game-state action that keeps a few power-ups lying on free weapon-pickup points: every few seconds, while the
/// level holds fewer than `kMostPickups` pickups, one of its kinds is placed; a taken one leaves the level's list.
class PowerUpSpawnAction : public FSMAction, public platform::Object {
public:
    /// The level's pickups below which another is placed.
    static constexpr size_t kMostPickups = 4;
    /// Whole game seconds drawn between two placements, both ends included.
    static constexpr int kLeastWait = 2;
    static constexpr int kMostWait = 4;
    /// World units kept free round a placed power-up.
    static constexpr float kClearance = 2.f;

    /// `ShieldParameter` is the first listed kind with a shield, else the first such kind among the pool's templates.
    PowerUpSpawnAction(FSMState& owner, std::vector<std::shared_ptr<CollectibleParameter>> parameters);

    const std::vector<std::shared_ptr<CollectibleParameter>>& CollectibleParameters() const { return parameters; }
    const std::shared_ptr<CollectibleParameter>& ShieldParameter() const { return shieldParameter; }

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    /// Places the shield kind now.
    void SpawnShield();

private:
    void Spawn(const std::shared_ptr<CollectibleParameter>& parameter);
    void DrawNextSpawnTime();
    void OnDisappear(Collectible& collectible);

    std::vector<std::shared_ptr<CollectibleParameter>> parameters;
    std::shared_ptr<CollectibleParameter> shieldParameter;
    float nextSpawnTime = 0.f;
};

}  // namespace game
