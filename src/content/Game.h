#pragma once

#include <functional>
#include <string>

namespace platform {
class SceneManager;
}

namespace content {

struct Level;

inline constexpr int kSplashScene = 0;
inline constexpr int kMasterScene = 1;
/// The bonus levels start here, then come the tutorials and then the normal levels.
inline constexpr int kFirstLevelScene = 2;

/// Fills the build list with the game's scenes: the splash scene, the master scene, then the bonus, tutorial and
/// normal levels.
void BuildGame(platform::SceneManager& scenes);
/// As the other, with each level scene built from what `levelOf` makes of its file's path: a road of levels made for
/// trying one part of the game.
void BuildGame(platform::SceneManager& scenes, const std::function<Level(const std::string&)>& levelOf);

struct Level;

/// As `BuildGame`, with each level read by `readLevel` from its file's path: a designer can try a level in every slot
/// of the road.
void BuildGame(platform::SceneManager& scenes, const std::function<Level(const std::string& path)>& readLevel);

}  // namespace content
