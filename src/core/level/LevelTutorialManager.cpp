/*
 * Specialises the level controller for a fixed player role, written into the inherited fields at
 * scene start, and adjusts the player's facing after each spawn.
 */
#include "core/level/LevelTutorialManager.h"

#include "characters/Character.h"
#include "platform/scene/GameObject.h"

namespace game {

void LevelTutorialManager::Start() {
    LevelManager::Start();
    isForcePlayerRole = true;
    playerRole = tutorialPlayerRole;
    if (playerRole == Role::NextBot) playerWeaponIndex = 0;
}

void LevelTutorialManager::SwapPosition(platform::GameObject& a, platform::GameObject& b) {
    const platform::Vec3 from = a.Position();
    a.SetPosition(b.Position());
    b.SetPosition(from);
}

void LevelTutorialManager::SpawnCharacters(Role role) {
    LevelManager::SpawnCharacters(role);
    // Comes after the base spawn so that this rotation is the last one applied.
    if (Character* body = Player()) body->Node().SetRotation(platform::Quat(1.f, 0.f, 0.f, 0.f));
}

}  // namespace game
