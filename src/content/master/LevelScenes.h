#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/levels/Placement.h"

namespace content {

struct Level;

/// How a level file becomes a level scene.
class LevelScenes {
public:
    /// Kinds of placement whose builders the game does not have yet; a level leaves them out until it does. Any
    /// other kind without a placer stops the level, as a slip of the pen should.
    static constexpr std::array<std::string_view, 2> kKindsToCome{"pickups", "weaponPickers"};

    /// Builds the level into `scene`: its controller first, set from the file, then the ground, the look, the
    /// walkable mesh and the placements, each by its placer.
    static void Build(Scene& scene, const Level& level, const Placers& placers);
};

}  // namespace content
