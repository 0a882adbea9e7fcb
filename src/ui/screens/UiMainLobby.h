#pragma once

#include "core/screen/UICanvas.h"

namespace game {

/// The lobby screen with its play buttons.
class UiMainLobby : public UICanvas {
public:
    /// Brings the lobby's buttons in, once the camera has reached the level overview.
    void ActiveMainLobby();
};

}  // namespace game
