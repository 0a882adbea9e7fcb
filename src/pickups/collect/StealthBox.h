#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class NavMeshObstacle;
}

namespace game {

class Character;

/// The box worn over a character's head by the stealth pickup; the wearer sits down in it when it stands still.
/// Pooled; it follows its wearer's camera, so the wearer still sees out.
class StealthBox : public platform::Component {
public:
    /// Local offsets below the wearer's camera while sitting and while worn.
    platform::Vec3 stealthPosition{0.f, -3.5f, 0.f};
    platform::Vec3 normalPosition{0.f, -3.f, 0.f};
    float scaleOnStealth = 1.38f;
    float scaleOnNormal = 1.08f;
    /// Switched on while sitting, so that others walk round the box.
    platform::Ref<platform::NavMeshObstacle> navMeshObstacle;

    /// A box from the pool at the character's place, put on it; null when the registry has no box template.
    static StealthBox* Equip(Character& character);
    /// Puts the box on the character: it grows out of the sitting place up to the worn place.
    void Appear(Character& character);
    /// The wearer sits: the box drops over it. Nothing when already sitting.
    void EnterStealthMode();
    /// The wearer stands up. Nothing when not sitting.
    void DisableStealthMode();
    /// Flies up, shrinks and goes back to the pool.
    void Despawn();

    bool IsInStealthMode() const { return isInStealthMode; }
    Character* User() const { return user.Get(); }
    void SetUser(Character* character) { user = character; }

    /// Tweens' lengths, in seconds, and the player's extra heights, in world units.
    static constexpr float kAppearMoveSeconds = 0.3f;
    static constexpr float kAppearScaleSeconds = 0.5f;
    static constexpr float kModeSeconds = 0.3f;
    static constexpr float kPlayerWornRaise = 0.5f;
    static constexpr float kPlayerSitRaise = 0.1f;
    static constexpr float kPlayerStandRaise = 2.5f;
    static constexpr float kDespawnRise = 5.f;
    static constexpr float kDespawnRiseSeconds = 0.5f;
    static constexpr float kDespawnShrinkDelay = 0.5f;
    static constexpr float kDespawnShrinkSeconds = 1.f;

protected:
    void LateUpdate() override;

private:
    void KillTweens();
    /// The raise for the player, none for anyone else.
    float Raise(float forPlayer) const;

    bool isInStealthMode = false;
    platform::Ref<Character> user;
};

}  // namespace game
