#pragma once

#include "characters/behaviour/PatrolWalk.h"
#include "characters/movers/AIMover.h"

namespace game {

/// Walks from one random destination to the next, resting at each; turns away from a door in its way.
class AIPatroller : public AIMover {
public:
    explicit AIPatroller(Character& character);
    void OnStart() override;
    void Move() override;
    platform::Vec3 GetNextPosition() override;

    bool IsRandomRestTime = false;
    float RestTime = 0.5f;  ///< Game seconds of a rest, or its most when random.

private:
    /// A door straight ahead sends the patroller off at a wide angle; answers whether it did.
    bool TurnAwayFromDoor();

    PatrolWalk walk;
};

}  // namespace game
