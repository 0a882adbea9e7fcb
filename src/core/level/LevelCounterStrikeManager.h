#pragma once

#include <memory>

#include "core/level/LevelManager.h"

namespace game {

class CollectibleParameter;
class CounterStrikeInGameAction;

/// A level in which the player attacks every frame of play, and each death scatters coins or a fleeing pickup.
class LevelCounterStrikeManager : public LevelManager {
public:
    int32_t minGoldDrop = 3;  ///< Coins scattered by every death, beside the victim's own.
    std::shared_ptr<CollectibleParameter> goldParameter;
    std::shared_ptr<CollectibleParameter> rainbowParameter;
    float chanceRainbowSpawn = 0.f;  ///< 0 to 1: odds that a drop is the fleeing pickup.
    /// An in-play action that makes the player attack; no level makes one, the controller's own frame does it.
    CounterStrikeInGameAction* counterStrikeInGameAction = nullptr;

    /// The player may also move while attacking, and deaths scatter pickups from now on.
    void StartLevel() override;

protected:
    /// The player attacks in every frame of play.
    void Update() override;
    void OnDestroy() override;

private:
    /// Scatters `minGoldDrop` plus the victim's coins around it as pickups on the navigation mesh.
    void ScatterCoins(Character& victim, Character* killer);
    void SpawnPickup(const std::shared_ptr<CollectibleParameter>& parameter, const platform::Vec3& from,
                     const platform::Vec3& to);
};

}  // namespace game
