#pragma once

#include "characters/movers/AIMover.h"

namespace game {

/// Walks out the path the agent already has.
class AIFinishPath : public AIMover {
public:
    explicit AIFinishPath(Character& character);
    platform::Vec3 GetNextPosition() override;
};

}  // namespace game
