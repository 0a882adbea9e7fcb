#pragma once

#include <functional>

#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

/// How on-screen controls tell the desktop host which keys and mouse moves stand in for them. On a touch screen none of
/// this is used, so controls may bind whether or not a host is running.
namespace platform::host {

/// Calls `tap(true)` when `key` goes down and `tap(false)` when it comes up, while `owner` lives: the content gives a
/// button its key. A bound key taps its control instead of reaching the game as a key; the last binding of a key wins.
/// Tab is never bound, so that it always reaches the game.
void BindKey(Key key, Object& owner, std::function<void(bool isDown)> tap);

/// The touch controls that the host drives with a finger of its own while a match is on (while the game wishes the
/// pointer hidden): WASD moves the joystick's finger, and the captured mouse drags the look finger without end, also
/// past the edges of the screen.
enum class Stick : uint8_t { Move = 0, Look = 1 };
/// Where the host puts that finger down: a point of the control's area, pixels from the bottom left, that no button
/// covers. Unbound, the move finger lands at a fifth of the width and the look finger at three quarters of it.
void BindStick(Stick stick, Object& owner, std::function<Vec2()> origin);

}  // namespace platform::host
