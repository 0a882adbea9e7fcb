#pragma once

#include "characters/movers/AIMover.h"
#include "platform/scene/Ref.h"

namespace game {

/// Side-steps out of a threatening character's reach, to its left or right.
class AIDodger : public AIMover {
public:
    explicit AIDodger(Character& character);
    void Move() override;
    /// Once the last step is done and a threat is known, picks the next side step; answers the agent's next position.
    platform::Vec3 GetNextPosition() override;

    platform::Ref<Character> Target;
    bool IsCalculatedPath = false;
};

}  // namespace game
