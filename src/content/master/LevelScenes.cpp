/*
 * Assembles a playable scene from a parsed level. The controller is made and filled first, then
 * the solid parts are built, and last the placers run with both the built root and the controller
 * at hand.
 */
#include "content/master/LevelScenes.h"

#include <algorithm>

#include "content/levels/Level.h"
#include "content/levels/LevelBuilder.h"
#include "content/master/SoundTable.h"
#include "content/screens/AwarenessHud.h"
#include "core/level/LevelCounterStrikeManager.h"
#include "core/level/LevelManager.h"
#include "core/level/LevelTutorialManager.h"
#include "platform/scene/Scene.h"

namespace content {

namespace {

/// The controller that the file asks for, on its own root, made before the rest of the level so that it wakes first.
LevelManager& AddController(GameObject& root, const Level& level) {
    switch (level.controller) {
        case LevelController::Tutorial: {
            auto& tutorial = root.Add<LevelTutorialManager>();
            // The tutorial keeps its role in a field of its own and returns here, so the forced
            // role below is never set for it.
            if (level.playerRole) tutorial.tutorialPlayerRole = *level.playerRole;
            return tutorial;
        }
        case LevelController::ConstantAttack:
        case LevelController::Normal: break;
    }
    LevelManager& manager = level.controller == LevelController::ConstantAttack ? root.Add<LevelCounterStrikeManager>()
                                                                                : root.Add<LevelManager>();
    // Without a role in the file, both fields keep the controller's defaults.
    if (level.playerRole) {
        manager.isForcePlayerRole = true;
        manager.playerRole = *level.playerRole;
    }
    return manager;
}

}  // namespace

void LevelScenes::Build(Scene& scene, const Level& level, const Placers& placers) {
    GameObject& controllerRoot = scene.Create("LevelManager");
    LevelManager& manager = AddController(controllerRoot, level);
    // Set before Place runs, because each placer is handed this manager and may read it.
    manager.mapCenter = level.mapCenter;
    manager.mapSize = level.mapSize;
    manager.levelTime = level.levelTime;
    manager.adsInMiddle = level.adsInMiddle;
    manager.characterProperty = level.cast;
    for (const Vec3& spawn : level.spawns) manager.characterPositions.emplace_back(spawn);
    GameObject& overview = controllerRoot.CreateChild("LobbyCamera", level.lobbyCamera.position);
    overview.SetRotation(level.lobbyCamera.rotation);
    manager.mapCamera = overview;
    AwarenessHud::AddBigRadar(controllerRoot, manager, level);

    const LevelBuilder builder(placers);
    // Place puts its objects below the root that Build answers, so the order is fixed.
    GameObject& root = builder.Build(level, scene);
    builder.Place(level, root, manager);
    // Comes last, so a level that fails to build does not change the music.
    SoundTable::UseLevelMusic(level.theme);
}

}  // namespace content
