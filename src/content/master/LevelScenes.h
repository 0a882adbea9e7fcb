#pragma once

#include <string>
#include <vector>

#include "content/levels/Placement.h"

namespace content {

struct Level;

/// How a level file becomes a level scene.
class LevelScenes {
public:
    /// Builds the level into `scene`: its controller first, set from the file, then the ground, the look, the
    /// walkable mesh and the placements, each by its placer; then gives the audio service its theme's music.
    static void Build(Scene& scene, const Level& level, const Placers& placers);
};

}  // namespace content
