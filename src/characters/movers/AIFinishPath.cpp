/*
 * Reports the agent's next position without setting a destination, so the current path stays.
 */
#include "characters/movers/AIFinishPath.h"

#include "platform/navigation/NavMeshAgent.h"

namespace game {

AIFinishPath::AIFinishPath(Character& character) : AIMover(character) {}

platform::Vec3 AIFinishPath::GetNextPosition() {
    return navigationAgent->NextPosition();
}

}  // namespace game
