/*
 * Copies the level's existing characters into plain pointers that own nothing, so the result is
 * for use at once and not for keeping.
 */
#include "weapons/LevelCast.h"

#include "characters/Character.h"
#include "core/level/LevelManager.h"

namespace game {

std::vector<Character*> LevelCast() {
    std::vector<Character*> cast;
    const LevelManager* level = LevelManager::Instance();
    if (!level) return cast;
    for (const platform::Ref<Character>& character : level->Characters()) {
        if (Character* alive = character.Get()) cast.push_back(alive);
    }
    return cast;
}

}  // namespace game
