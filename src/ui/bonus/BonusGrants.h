#pragma once

namespace game {

class Character;

/// What the bonus buttons grant, shared by the side buttons and the panel's buttons.
class BonusGrants {
public:
    /// The level's player, or null.
    static Character* Player();
    /// Unseen and unheard until the level ends: an `Invisible` and a `ReduceDetectRange` grant.
    static void GrantInvisibility(Character& player);
    /// The stealth box.
    static void GrantStealth(Character& player);
};

}  // namespace game
