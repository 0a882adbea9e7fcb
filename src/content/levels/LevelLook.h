#pragma once

#include "content/levels/Level.h"
#include "content/levels/Theme.h"

namespace content {

/// Gives a built level its theme: one mesh for the ground and one for the walls and cover, each with a material per
/// kind of surface, and the sky, fog, ambient light and sun of the theme. Textures repeat once per cell.
void DressLevel(const Level& level, const Theme& theme, GameObject& ground, GameObject& walls);

}  // namespace content
