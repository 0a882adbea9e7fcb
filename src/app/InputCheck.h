#pragma once

namespace platform {
class SceneManager;
}

namespace app {

/// Puts a plain scene in the build list in place of the game: its colour answers the keys and the mouse, so that a
/// window and its input can be checked on a new machine.
void BuildInputCheck(platform::SceneManager& scenes);

}  // namespace app
