#pragma once

#include "content/levels/Placement.h"
#include "content/master/MasterParts.h"

namespace content {

/// The weapon pickup's template and the break effect of props, into the template registry.
void FillWeaponPickers(const MasterParts& parts);

/// A level's weapon pickups: the manager with its roles, respawn time and spawn areas, wired to the level.
///
///     {"kind": "weaponPickers", "timeRespawn": 12, "roles": [{"role": "Gunner", "amount": 2}], "areas": [
///         {"shape": "circle", "at": "a", "radius": 4},
///         {"shape": "rectangle", "at": "b", "size": [12, 8], "yaw": 90},
///         {"shape": "direct", "at": [10, -4]}]}
///
/// An area may also say "maxAmount", the most pickups it holds at once.
void PlaceWeaponPickers(const Placement& placement);

/// The pickup on show: a ring of light on the ground, a beam to find it by, and the weapon turning above.
Template WeaponPickerTemplate();

}  // namespace content
