#pragma once

#include "platform/scene/Ref.h"

namespace game {

class Character;

/// Whom a chasing behaviour runs after, and since when: what the chase transitions set and read.
class ChaseTarget {
public:
    virtual ~ChaseTarget() = default;

    /// Game time at which the chase began; written by the chase transition.
    float StartTime = 0.f;
    platform::Ref<Character> Target;
};

}  // namespace game
