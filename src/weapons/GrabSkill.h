#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

namespace game {

class Character;

/// The arm of a grabbing killer, on its body model: the tip reaches out to a point in 0.3 s and pulls back in 0.9 s.
/// The owner's death drops whatever the arm holds.
class GrabSkill : public platform::Component {
public:
    /// Seconds of the reach; the pull back takes three times as long.
    static constexpr float kReachSeconds = 0.3f;

    platform::Ref<platform::GameObject> grabber;  ///< The arm's tip.
    platform::Ref<platform::Animator> animator;   ///< Set in the template.

    platform::Event<> OnReach;
    platform::Event<> OnGrabFinish;
    /// The owner died while the arm was out or holding.
    platform::Event<> OnFallOut;

    void Init(Character& character) { m_character = &character; }
    /// Reaches for a world point and pulls back; ignored while the arm is out.
    void Grab(const platform::Vec3& position);
    void SetGrabTransform(platform::GameObject& node) { grabber = &node; }
    /// Stops the arm, raises `OnFallOut` and puts the tip back.
    void ResetGrabber();
    bool IsGrabbing() const { return isGrabbing; }

protected:
    void Start() override;

private:
    static platform::Routine Reach(platform::Ref<GrabSkill> self, platform::Vec3 target);
    void OnOwnerDie(Character& dead, Character* killer);

    platform::Ref<Character> m_character;
    platform::Vec3 startLocalPosition{0.f};
    bool isGrabbing = false;
};

}  // namespace game
