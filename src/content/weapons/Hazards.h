#pragma once

#include "content/levels/Placement.h"

namespace content {

/// One breakable prop or hazard of a level, by its "type":
///
///     {"kind": "hazard", "type": "crate", "at": "c", "yaw": 30, "drops": 2}
///
/// - "crate", "pots": a prop that weapons smash. "chest": a prop whose pieces burst apart when the player bumps into
///   it, scattering "drops" coins and the level's key round itself; weapons leave it alone.
/// - "puddle": "size" (6) across; whoever walks through leaves muddy footprints.
/// - "deathArea": "size" [across, deep] ([6, 6]) of poisonous goo that kills the player who steps in.
/// - "mine": blows up whoever steps on it.
/// - "fire": a fire spot that flares up now and then; the player who stands at it puts it out and "gold" (5) coins
///   scatter.
void PlaceHazard(const Placement& placement);

}  // namespace content
