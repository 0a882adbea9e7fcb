#pragma once

#include "core/screen/UICanvas.h"

namespace game {

/// The role choice before a level that lets the player choose; it sets the role and moves on to the role screen.
class PopupChooseRole : public UICanvas {};

}  // namespace game
