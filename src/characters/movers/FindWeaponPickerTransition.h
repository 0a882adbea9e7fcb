#pragma once

#include "characters/behaviour/Transition.h"

namespace game {

class AIMoveToTarget;

/// From patrol to a weapon pickup: an unarmed character looks now and then for a pickup within 10 world units and
/// heads for the first it finds.
class FindWeaponPickerTransition : public Transition {
public:
    FindWeaponPickerTransition(CharacterBehaviour& start, AIMoveToTarget& end);
    bool IsConditionFullfilled() override;
    /// Draws the wait anew from now.
    void Reset();
    /// Whether the wait has run out.
    bool IsCheckable() const;

private:
    AIMoveToTarget* moveToTarget;
    float timeToWait = 0.f;       ///< Game seconds between two looks, drawn in [0.3, 1.5].
    float lastCheckedTime = 0.f;  ///< Game time.
};

}  // namespace game
