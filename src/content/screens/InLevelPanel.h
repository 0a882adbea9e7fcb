#pragma once

#include "content/kit/Asset.h"
#include "platform/input/Input.h"

namespace game {
class UiController;
}

namespace content {

/// The in-level controls and the player's HUD, built into the screen registry's objects.
class InLevelPanel {
public:
    static constexpr std::string_view kControlsFile = "screens/panel.json";
    static constexpr std::string_view kHudFile = "screens/hud.json";

    /// Desktop keys that stand in for a thumb on the buttons.
    static constexpr platform::Key kJumpKey = platform::Key::Space;
    static constexpr platform::Key kReloadKey = platform::Key::R;
    static constexpr platform::Key kSwitchKey = platform::Key::Q;
    static constexpr platform::Key kPauseKey = platform::Key::Escape;

    /// The controls below `parent`, hidden once they have started: the thumb stick and the look area, which work from
    /// the countdown on, and the button panel with the crosshair, which shows in play. Fills the registry's in-play
    /// objects and the pause button.
    static GameObject& BuildControls(GameObject& parent, UiController& ui);
    /// The HUD below `parent`, hidden once it has started, wired into the registry.
    static GameObject& BuildHud(GameObject& parent, UiController& ui);
};

}  // namespace content
