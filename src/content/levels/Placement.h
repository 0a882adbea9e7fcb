#pragma once

#include <map>
#include <string>

#include "content/kit/Asset.h"

namespace game {
class LevelManager;
}

namespace content {

/// One entry of a level file's "placements", while the level is being built and before any hook has run.
struct Placement {
    const Asset& data;
    GameObject& object;  ///< Empty, named after its kind, and already at the entry's position and yaw.
    LevelManager& level;
    /// Reads a position as the level file writes them and answers it in world space.
    std::function<Vec3(const Asset&)> toWorld;
};

/// What builds each kind of placement, by the name that level files use.
using Placers = std::map<std::string, void (*)(const Placement&), std::less<>>;

}  // namespace content
