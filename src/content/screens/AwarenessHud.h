#pragma once

#include "content/kit/Asset.h"

namespace game {
class LevelManager;
}

namespace content {

struct Level;

/// The radar and the compass over play, with the radar's camera; they show and hide with the player's HUD.
class AwarenessHud {
public:
    static constexpr std::string_view kFile = "screens/awareness.json";

    /// Builds them below `hud`, the player HUD's object.
    static void Build(GameObject& hud);
    /// The level's big radar: a camera over the whole map, drawn in the middle of the screen while it is open.
    static void AddBigRadar(GameObject& levelRoot, LevelManager& manager, const Level& level);
    /// The icon that every body carries for the radar, on its own object above the body.
    static void AddMinimapIcon(GameObject& body);
};

}  // namespace content
