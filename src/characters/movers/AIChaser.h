#pragma once

#include "characters/behaviour/ChaseTarget.h"
#include "characters/movers/AIMover.h"

namespace game {

/// Runs after its target, stopping the reach of its view cone short of it, collecting and stepping the weapon.
class AIChaser : public AIMover, public ChaseTarget {
public:
    explicit AIChaser(Character& character);
    void Move() override;
    /// Toward the target while its object is active; else the body's own position.
    platform::Vec3 GetNextPosition() override;

protected:
    /// Half the diagonal of the view cone's drawn mesh, world units; 0 while nothing is drawn.
    float StopShort() const;
    /// Sets the agent off toward the target and answers its next position; the body's position without a target.
    platform::Vec3 ChaseStep(float faceDistance);
};

}  // namespace game
