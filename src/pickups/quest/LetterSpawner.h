#pragma once

#include <memory>

#include "platform/math/Math.h"

namespace game {

class LetterData;

/// Places the letters of the quest that was started last, far from the player.
class LetterSpawner {
public:
    /// World units that a letter lies from the player at least.
    static constexpr float kMinPlayerDistance = 50.f;
    /// Random points drawn for one letter before the farthest of them is taken.
    static constexpr int kMaxDraws = 64;

    /// The letters of the quest started last.
    static std::shared_ptr<LetterData>& Data();
    /// A letter pickup showing `character`, as a child of the level's controller; nothing without a level or data.
    static void Spawn(char character);
    /// A random walkable point at least `kMinPlayerDistance` from `player`, or the farthest of `kMaxDraws` draws.
    static platform::Vec3 ChoosePoint(const platform::Vec3& player);
};

}  // namespace game
