#pragma once

#include "platform/math/Math.h"

namespace platform {
class Joystick;
}

namespace game {

/// The player's input for the current frame: the joystick, the look drag and the buttons of the in-level panel.
class InputManager {
public:
    /// The floating joystick, each axis in [-1, 1].
    static platform::Vec2 GetMoveInput();
    /// Percent of the screen dragged on the look area since the last reading.
    static platform::Vec2 GetLookInput();
    static bool GetJumpInputDown();
    static bool GetReloadInputDown();
    static bool GetSwitchWeaponInput();
    static bool GetFireInputDown();
    static bool GetFireInputReleased();
    /// Held.
    static bool GetFireInput();
    static bool GetScopeInputDown();
    static bool GetScopeInputReleased();
    /// Centres the floating joystick: on pausing, at the level's end, before interstitials and after a paid bonus.
    static void ResetJoystick();
    /// The floating joystick that the move input reads; null for none.
    static void SetJoystick(platform::Joystick* joystick);
};

}  // namespace game
