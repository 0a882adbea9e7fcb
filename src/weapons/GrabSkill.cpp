/*
 * Sends the tip out to a point and pulls it back in one routine, raising an event at the far end
 * and another at home. The isGrabbing flag refuses a second grab until the routine ends or
 * ResetGrabber, also run when the owner dies, cuts it short.
 */
#include "weapons/GrabSkill.h"

#include <algorithm>

#include "characters/Character.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace game {

namespace {
/// The tip's size while the arm is out.
constexpr float kReachingScale = 4.f;
/// The pull back lasts this many reaches.
constexpr float kPullBackShare = 3.f;
}  // namespace

void GrabSkill::Start() {
    // Both the pull back and the reset return the tip here, so it must be read before the first
    // grab.
    if (grabber) startLocalPosition = grabber->LocalPosition();
    Character::OnDie().Add(this, &GrabSkill::OnOwnerDie);
}

void GrabSkill::OnOwnerDie(Character& dead, Character*) {
    // The event reports other characters' deaths too.
    if (&dead == m_character.Get()) ResetGrabber();
}

void GrabSkill::Grab(const platform::Vec3& position) {
    if (isGrabbing || !grabber) return;
    isGrabbing = true;
    StartRoutine(Reach(this, position));
}

platform::Routine GrabSkill::Reach(platform::Ref<GrabSkill> self, platform::Vec3 target) {
    platform::GameObject* tip = self->grabber.Get();
    const platform::Vec3 start = tip->Position();
    tip->SetLocalScale(platform::Vec3(kReachingScale));
    for (float time = 0.f; time < kReachSeconds;) {
        time += platform::Time::Delta();
        tip->SetPosition(glm::mix(start, target, std::min(1.f, time / kReachSeconds)));
        co_await platform::NextFrame();
        if (!self || !(tip = self->grabber.Get())) co_return;
    }
    tip->SetPosition(target);
    self->OnReach.Raise();
    // A listener may have destroyed the skill or the tip, so both are looked up again.
    if (!self || !(tip = self->grabber.Get())) co_return;
    // The way back is in local space, so the tip comes home even if its parent has moved.
    const platform::Vec3 out = tip->LocalPosition();
    const float pullBack = kPullBackShare * kReachSeconds;
    for (float time = 0.f; time < pullBack;) {
        time += platform::Time::Delta();
        tip->SetLocalPosition(glm::mix(out, self->startLocalPosition, std::min(1.f, time / pullBack)));
        co_await platform::NextFrame();
        if (!self || !(tip = self->grabber.Get())) co_return;
    }
    tip->SetLocalPosition(self->startLocalPosition);
    tip->SetLocalScale(platform::Vec3(1.f));
    self->OnGrabFinish.Raise();
    // Cleared after the event, so a Grab called by a listener is still refused.
    if (self) self->isGrabbing = false;
}

void GrabSkill::ResetGrabber() {
    // The routine stops first, or it would go on moving the tip after the reset.
    StopAllRoutines();
    OnFallOut.Raise();
    if (platform::GameObject* tip = grabber.Get()) {
        tip->SetLocalPosition(startLocalPosition);
        tip->SetLocalScale(platform::Vec3(1.f));
    }
    isGrabbing = false;
}

}  // namespace game
