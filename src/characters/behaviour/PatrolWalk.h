#pragma once

#include "core/PlatformTypes.h"
#include "platform/math/Math.h"

namespace game {

class Character;

/// The walk and rest of a patrol: to a random navigation-mesh point 10 to 19 world units away, then a rest there.
class PatrolWalk {
public:
    /// Starts with a rest that began now.
    void Begin();
    /// Walking, or resting no longer.
    bool IsMoving() const;
    bool IsResting() const;
    /// Where the agent goes next; picks a new destination once a rest of `restTime` game seconds (or a draw up to it
    /// when `isRandomRest`) is over.
    platform::Vec3 Next(const Character& character, platform::NavMeshAgent& agent, bool isRandomRest, float restTime);
    /// A navigation-mesh point 10 to 19 world units from the body, or the body's position without one in reach.
    static platform::Vec3 RandomPosition(const Character& character);

private:
    float reachDestinationTimeStamp = 0.f;  ///< Game time at which the rest began; -1 while walking.
    float nextRestTime = 0.f;               ///< Game seconds of the current rest.
};

}  // namespace game
