#pragma once

#include "core/PlatformTypes.h"
#include "core/screen/UICanvas.h"
#include "platform/scene/Ref.h"
#include "ui/ingame/OverTimePulse.h"

namespace platform {
class Canvas;
}

namespace game {

/// The in-level panel: human and killer counts and the level clock.
class UILevelInfo : public UICanvas {
public:
    /// Below this many seconds left the clock turns red and pulses once a second.
    static constexpr float kOverTimeSeconds = OverTimePulse::kSeconds;

    platform::Ref<platform::Text> timeTxt;
    platform::Ref<platform::Text> humanCountTxt;
    platform::Ref<platform::Text> zombieCountTxt;
    /// Enabled to show the panel.
    platform::Ref<platform::Canvas> canvas;

    void Show(bool isShown, bool isHideMain = true) override;
    /// Takes the level's counts and clock as play begins.
    void Init();
    /// Once a frame while the level runs.
    void UpdateUI();
};

}  // namespace game
