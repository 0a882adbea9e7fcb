#pragma once

#include "core/screen/UICanvas.h"

namespace game {

/// The lobby screen with its play buttons.
class UiMainLobby : public UICanvas {
public:
    /// Brings the lobby's buttons in, once the camera has reached the level overview.
    void ActiveMainLobby();
    /// The play button: once a level has reported in, starts it, hides the lobby and plays the start click.
    void OnClickBtnPlay();
};

}  // namespace game
