#pragma once

namespace platform {
class SceneManager;
}

namespace content {

inline constexpr int kSplashScene = 0;

/// Fills the build list with the game's scenes, the splash scene first.
void BuildGame(platform::SceneManager& scenes);

}  // namespace content
