#pragma once

#include "core/screen/UICanvas.h"

namespace game {

/// The in-level panel: human and killer counts and the level clock.
class UILevelInfo : public UICanvas {
public:
    void Show(bool isShown, bool isHideMain = true) override;
};

}  // namespace game
