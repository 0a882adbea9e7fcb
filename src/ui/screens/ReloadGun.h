#pragma once

#include "core/screen/UICanvas.h"

namespace game {

/// The reload panel of the player's gun.
class ReloadGun : public UICanvas {};

}  // namespace game
