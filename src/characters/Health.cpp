#include "characters/Health.h"

#include <algorithm>

namespace game {

void Health::Start() {
    currentHealth = MaxHealth;
}

void Health::Heal(float healAmount) {
    const float old = currentHealth;
    currentHealth = std::clamp(currentHealth + healAmount, 0.f, MaxHealth);
    if (currentHealth - old > 0.f) OnHealed.Raise(currentHealth - old);
}

void Health::TakeDamage(float damage, platform::GameObject* damageSource) {
    if (invincible) return;
    const float old = currentHealth;
    currentHealth = std::clamp(currentHealth - damage, 0.f, MaxHealth);
    if (old - currentHealth > 0.f) OnDamaged.Raise(old - currentHealth, damageSource);
    // Raised on every hit at zero, so that a body that could not die then is killed once it can.
    if (currentHealth <= 0.f) OnDie.Raise(damageSource);
}

bool Health::IsCritical() const {
    return GetRatio() <= CriticalHealthRatio;
}

float Health::GetRatio() const {
    return currentHealth / MaxHealth;
}

bool Health::CanPickup() const {
    return currentHealth < MaxHealth;
}

}  // namespace game
