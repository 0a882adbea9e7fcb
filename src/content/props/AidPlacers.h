#pragma once

#include "content/levels/Placement.h"

namespace content {

/// Level aids that act by themselves in a match: an arrow that pops up over a prop worth a look as the player comes
/// near, and the compass's markers of the NextBots and spitters.
class AidPlacers {
public:
    /// World units above its placement at which the indicator's arrow points down, unless the level says otherwise.
    static constexpr float kIndicatorHeight = 3.f;
    /// World units from its spot within which the player makes the indicator show, unless the level says otherwise.
    static constexpr float kIndicatorReach = 16.f;

    /// Adds "indicator" (`height` above the spot, the player's `reach`; it flags the breakable prop standing on its
    /// spot while that stands) and "compassMarks" (no members).
    static void AddTo(Placers& placers);
};

}  // namespace content
