#pragma once

#include "content/levels/Placement.h"

namespace content {

struct MasterParts;

/// Level scenery and props from the level files: landmarks, doors, closets, the fall plane, teleport holes, the
/// decoration field and the pop-up characters' holes.
class PropPlacers {
public:
    /// Adds the placer of each kind that it builds: "landmark", "door", "closet", "fallPlane", "teleport" and
    /// "decorField", and the pop-up characters' "ambusher" and "teaser".
    static void AddTo(Placers& placers);
    /// The templates that props need from the master scene: the doorway's navigation bridge.
    static void FillMaster(const MasterParts& parts);
};

}  // namespace content
