#pragma once

#include "core/level/LevelManager.h"

namespace game {

/// A tutorial level: the player's role is fixed.
class LevelTutorialManager : public LevelManager {
public:
    Role tutorialPlayerRole = Role::Human;

protected:
    void SpawnCharacters(Role playerRole) override;
};

}  // namespace game
