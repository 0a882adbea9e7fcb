#pragma once

#include "platform/scene/Routine.h"

namespace game {

/// The waits of the game's routines: game-time waits by duration rounded to two decimals (ties to even).
class Yielders {
public:
    /// Game seconds, rounded to hundredths; one wait object per rounded duration.
    static const platform::Wait& Get(float seconds);
    static platform::Wait EndOffFrame() { return platform::EndOfFrame(); }
};

}  // namespace game
