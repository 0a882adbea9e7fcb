#pragma once

#include "characters/movers/AIMover.h"

namespace game {

/// Stands where it is and attacks on every step.
class AIAttack : public AIMover {
public:
    explicit AIAttack(Character& character);
    void Move() override;
    /// Holds the agent on the body's own position.
    platform::Vec3 GetNextPosition() override;
};

}  // namespace game
