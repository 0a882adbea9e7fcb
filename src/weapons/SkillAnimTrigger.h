#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

class SkinChanger;

/// On the animated body: the attack clips' hit-frame event lands the held weapon's hits.
class SkillAnimTrigger : public platform::Component {
public:
    platform::Ref<SkinChanger> skinCharacter;

    SkinChanger* SkinCharacter() const { return skinCharacter.Get(); }
    /// The animation event "OnAttackFrame": the hit frame of the weapon that the character holds, if any.
    void OnAttackFrame();

private:
    /// Listens to the animator on this object.
    void Awake() override;
};

}  // namespace game
