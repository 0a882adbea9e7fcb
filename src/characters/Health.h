#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace game {

/// A character's hit points. Falling to zero makes the damage source's character kill the victim.
class Health : public platform::Component {
public:
    float MaxHealth = 10.f;  ///< Hit points; overwritten by the role.
    /// Current over maximum at or below which the health is critical.
    float CriticalHealthRatio = 0.3f;
    /// Hit points lost, and the object that dealt them.
    platform::Event<float, platform::GameObject*> OnDamaged;
    /// Hit points gained.
    platform::Event<float> OnHealed;
    /// The killer's object, or null.
    platform::Event<platform::GameObject*> OnDie;

    float CurrentHealth() const { return currentHealth; }
    void SetCurrentHealth(float health) { currentHealth = health; }
    /// While set, damage is ignored.
    bool Invincible() const { return invincible; }
    void SetInvincible(bool isInvincible) { invincible = isInvincible; }

    void TakeDamage(float damage, platform::GameObject* damageSource);
    void Heal(float healAmount);
    bool IsCritical() const;
    /// Current over maximum.
    float GetRatio() const;
    /// Below the maximum.
    bool CanPickup() const;

private:
    void Start() override;

    float currentHealth = 0.f;
    bool invincible = false;
};

}  // namespace game
