#pragma once

#include "core/screen/UICanvas.h"

namespace game {

/// The lose screen: retry, or revive for a rewarded video.
class UiLose : public UICanvas {};

}  // namespace game
