#pragma once

#include "content/kit/Asset.h"

namespace platform {
class Scene;
}

namespace game {
class CameraController;
class GameManager;
class PlayerDataManager;
class PrefabStorage;
}  // namespace game

namespace content {

/// The master scene's long-lived services while it is being built, for each area of the content to fill in its fields.
struct MasterParts {
    Scene& scene;
    PlayerDataManager& playerData;
    PrefabStorage& storage;
    GameManager& game;
    CameraController& camera;
};

}  // namespace content
