#pragma once

#include <vector>

namespace game {

class Character;

/// The current level's characters that still exist, in the level's order (the player first); empty outside a level.
std::vector<Character*> LevelCast();

}  // namespace game
