#pragma once

#include "content/kit/Asset.h"

namespace content {

/// What every body carries for the level's props and the player's awareness: the door opener and the minimap icon.
void AddCharacterAids(GameObject& root);

}  // namespace content
