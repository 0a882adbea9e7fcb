#pragma once

#include "content/levels/Placement.h"

namespace content {

/// The placement kind "pickups": the level's pickup spawners below one spawner manager, and, with "quests": true,
/// the side quests on their panel.
///
///     {"kind": "pickups", "quests": true, "spawners": [
///         {"shape": "circle", "at": "c", "radius": 8, "amount": 10, "pickup": "coin"},
///         {"shape": "outline", "at": "c", "radius": 12, "amount": 8, "startAngle": 0, "maxAngle": 180,
///          "pickup": "coin"},
///         {"shape": "line", "from": "S", "to": "T", "amount": 10, "pickup": "coin"},
///         {"shape": "rectangle", "at": "b", "size": [12, 8], "amount": 3, "pickup": "speed"},
///         {"shape": "direct", "at": "q", "pickup": "rainbow"}]}
///
/// A spawner without "at" stands at the placement. "pickup" names a kind of the pickup table.
void PlacePickups(const Placement& placement);

}  // namespace content
