#pragma once

#include "core/PlatformTypes.h"
#include "core/screen/UICanvas.h"
#include "platform/scene/Ref.h"

namespace game {

/// The pause popup: back to play, or home, which counts the level as lost and loads it again.
class UIPauseGame : public UICanvas {
public:
    /// Play binds its resume handler here while it lasts.
    platform::Ref<platform::Button> resumeBtn;
    platform::Ref<platform::Button> homeBtn;

    /// Closes, shows the interstitial of a lost level and quits the level.
    void OnClickHomeBtn();

private:
    void Start() override;
};

}  // namespace game
