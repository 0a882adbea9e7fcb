#pragma once

#include "core/screen/UICanvas.h"

namespace game {

/// The stat upgrades offered in the lobby.
class UIUpgrade : public UICanvas {};

}  // namespace game
