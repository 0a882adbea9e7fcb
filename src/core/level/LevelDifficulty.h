#pragma once

#include <algorithm>

namespace game {

/// A difficulty asset: how long weapon pickups wait and how much faster the opposing side runs, both growing with the
/// display level.
class LevelDifficulty {
public:
    /// A value that grows by `increasingValue` per display level above 1, capped at `maxValue`.
    struct LevelStats {
        float value = 0.f;
        float increasingValue = 0.f;
        float maxValue = 0.f;

        /// `level` below 1 counts as 1.
        float GetValue(int level) const {
            return std::min(value + increasingValue * float(std::max(level, 1) - 1), maxValue);
        }
        /// At the current display level.
        float GetValue() const;
    };

    LevelStats weaponSpawnTime;
    LevelStats aiSpeed;

    /// Game seconds before the level's weapon pickups appear.
    float WeaponSpawnTime() const { return weaponSpawnTime.GetValue(); }
    /// Percent by which computer characters of the side opposing the player move faster.
    float AISpeed() const { return aiSpeed.GetValue(); }
};

}  // namespace game
