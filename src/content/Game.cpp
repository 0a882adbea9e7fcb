#include "content/Game.h"

#include "platform/scene/SceneManager.h"

namespace content {

void BuildGame(platform::SceneManager& scenes) {
    scenes.AddToBuild("Splash", [](platform::Scene&) {});
}

}  // namespace content
