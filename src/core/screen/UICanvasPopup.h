#pragma once

#include "core/screen/UICanvas.h"

namespace game {

/// A popup whose background closes it.
class UICanvasPopup : public UICanvas {
public:
    platform::Button* btnBG = nullptr;

protected:
    void Awake() override;
};

}  // namespace game
