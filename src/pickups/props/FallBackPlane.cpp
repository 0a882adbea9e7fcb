/*
 * Ends the level as lost when the entering collider sits on the player's own object; the test
 * compares objects, so a collider on a child of the player does not count.
 */
#include "pickups/props/FallBackPlane.h"

#include "characters/Character.h"
#include "core/level/LevelManager.h"
#include "core/level/LevelResult.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace game {

void FallBackPlane::OnTriggerEnter(platform::Collider& other) {
    LevelManager* level = LevelManager::Instance();
    if (!level) return;
    const Character* player = level->Player();
    if (player && &other.Node() == &player->Node()) level->EndGame(LevelResult::Lose);
}

}  // namespace game
