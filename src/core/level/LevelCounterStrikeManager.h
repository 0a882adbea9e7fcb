#pragma once

#include <memory>

#include "core/level/LevelManager.h"

namespace game {

class CollectibleParameter;

/// A level in which the player attacks every frame of play, and each death scatters coins or a fleeing pickup.
class LevelCounterStrikeManager : public LevelManager {
public:
    int32_t minGoldDrop = 3;  ///< Coins scattered by every death, beside the victim's own.
    std::shared_ptr<CollectibleParameter> goldParameter;
    std::shared_ptr<CollectibleParameter> rainbowParameter;
    float chanceRainbowSpawn = 0.f;  ///< 0 to 1: odds that a drop is the fleeing pickup.

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
