#pragma once

#include "core/screen/UICanvas.h"

namespace game {

/// The role reveal before the countdown.
class UiShowRole : public UICanvas {};

}  // namespace game
