#pragma once

#include "characters/Character.h"
#include "core/PlatformTypes.h"
#include "platform/scene/Event.h"

namespace game {

class CooldownSprite;

/// A character that takes a number of hits before it dies: each death blow costs one life, shown on a bar, and
/// splashes blood from the side it came from. No body of the game is made of it.
class PlayerWithHealth : public Character {
public:
    int maxHealth = 5;  ///< Hits it takes.
    platform::Ref<CooldownSprite> heathBar;
    platform::Ref<platform::ParticleSystem> bloodSplashFX;
    /// Raised by every death blow, absorbed or not.
    platform::Event<PlayerWithHealth&> OnGetHit;

    int CurrentHealth() const { return currentHealth; }
    /// Also fills the bar to the share of `maxHealth` left.
    void SetCurrentHealth(int health);
    CooldownSprite* HeathBar() const { return heathBar.Get(); }
    int MaxHealth() const { return maxHealth; }

    void Revive() override;
    void Renew(bool isResetCollector) override;
    /// Costs one life; only the last one lets the base death happen. True when it died.
    bool Die(Character* killer) override;

private:
    int currentHealth = 0;
};

}  // namespace game
