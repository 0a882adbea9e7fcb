#pragma once

#include "core/level/LevelManager.h"

namespace game {

/// A tutorial level: the player's role is fixed.
class LevelTutorialManager : public LevelManager {
public:
    Role tutorialPlayerRole = Role::Human;

    /// Nothing calls it: the two objects trade places.
    static void SwapPosition(platform::GameObject& a, platform::GameObject& b);

protected:
    /// Fixes the player's role before the lobby can offer a choice.
    void Start() override;
    /// The player also faces straight ahead.
    void SpawnCharacters(Role playerRole) override;
};

}  // namespace game
