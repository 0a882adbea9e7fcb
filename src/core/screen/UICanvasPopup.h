#pragma once

#include "core/screen/UICanvas.h"
#include "platform/scene/Ref.h"

namespace game {

/// A popup whose background closes it.
class UICanvasPopup : public UICanvas {
public:
    platform::Ref<platform::Button> btnBG;

protected:
    void Awake() override;
};

}  // namespace game
