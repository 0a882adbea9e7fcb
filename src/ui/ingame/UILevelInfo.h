#pragma once

#include "core/screen/UICanvas.h"

namespace game {

/// The in-level panel: human and killer counts and the level clock.
class UILevelInfo : public UICanvas {
public:
    void Show(bool isShown, bool isHideMain = true) override;
    /// Takes the level's counts and clock as play begins.
    void Init();
    /// Once a frame while the level runs.
    void UpdateUI();
};

}  // namespace game
