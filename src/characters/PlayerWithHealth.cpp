/*
 * Absorbs death blows by counting lives, and passes on to the base class only a blow that leaves
 * none. Life changes go through one setter, which keeps the bar in step.
 */
#include "characters/PlayerWithHealth.h"

#include "characters/control/CooldownSprite.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace game {

void PlayerWithHealth::SetCurrentHealth(int health) {
    currentHealth = health;
    // Both sides are cast so that the share is not cut to a whole number: 3 of 5 fills 0.6.
    if (CooldownSprite* bar = heathBar.Get()) bar->SetValue(float(currentHealth) / float(maxHealth));
}

void PlayerWithHealth::Revive() {
    Character::Revive();
    SetCurrentHealth(maxHealth);
}

void PlayerWithHealth::Renew(bool isResetCollector) {
    Character::Renew(isResetCollector);
    SetCurrentHealth(maxHealth);
}

bool PlayerWithHealth::Die(Character* killer) {
    if (!CanDie()) return false;
    // Raised before the life is taken, so listeners still read the count from before the blow.
    OnGetHit.Raise(*this);
    SetCurrentHealth(currentHealth - 1);
    if (currentHealth <= 0) return Character::Die(killer);
    if (platform::ParticleSystem* splash = bloodSplashFX.Get()) {
        // From the killer's ground spot at this body's height, so the splash flies away from the blow.
        const platform::Vec3 at = Node().Position();
        const platform::Vec3 from =
            killer ? platform::Vec3(killer->Node().Position().x, at.y, killer->Node().Position().z) : at;
        // Equal points, as with no killer, give no direction to look along, so the splash keeps
        // its rotation.
        if (from != at) splash->Node().SetRotation(platform::LookRotation(at - from));
        splash->Play();
    }
    return false;
}

}  // namespace game
