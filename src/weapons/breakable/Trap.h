#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"

namespace platform {
class Outline;
}

namespace game {

class Character;

/// A mine: inert until level content detonates it, then it blasts, sounds, goes, and its owner kills the victim.
class Trap : public platform::Component {
public:
    /// Pooled.
    platform::Template explosionFX;
    platform::Ref<platform::GameObject> model;
    float radius = 1.f;  ///< World units, before the mine's scale.
    /// Optional; shown exactly when the player owns the mine.
    platform::Ref<platform::Outline> outline;

    Character* Owner() const { return owner.Get(); }
    void SetOwner(Character* newOwner);
    /// World units: `radius` times the mine's own x scale.
    float Radius() const;
    /// Shows the model, whatever the flag.
    void SetVisible(bool isVisible);
    /// Blasts, sounds and removes the mine; then the owner kills `victim`, when there is one.
    void Detonate(Character* victim);
    /// Detonates after `seconds` of game time; for the caller to run.
    platform::Routine DelayedDetonate(platform::Ref<Character> victim, float seconds);

private:
    platform::Ref<Character> owner;
};

}  // namespace game
