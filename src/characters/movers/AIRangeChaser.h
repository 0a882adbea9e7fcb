#pragma once

#include "characters/movers/AIChaser.h"

namespace game {

/// Closes in on its target like the chaser, always facing it itself; collects nothing and leaves the weapon alone.
class AIRangeChaser : public AIChaser {
public:
    explicit AIRangeChaser(Character& character);
    void Move() override;
    platform::Vec3 GetNextPosition() override;
    /// Gives the turning back to the agent.
    void OnExit() override;
};

}  // namespace game
