/*
 * Runs the teaser's two alternating states, one waiting in the hole and one popping up, taunting
 * and dropping back. Timers in OnUpdate decide when to send an event to the machine, while tween
 * sequences move the body and finish each jump in their completion callbacks. The body can die
 * from the moment it pops up until it sleeps again, and is solid from landing until it starts to
 * hide.
 */
#include "pickups/popup/TeaseStates.h"

#include "characters/Character.h"
#include "core/flow/FSM.h"
#include "core/flow/FSMState.h"
#include "core/level/LevelManager.h"
#include "pickups/popup/BodyAnimator.h"
#include "pickups/popup/PopUpBody.h"
#include "pickups/popup/PortalOpener.h"
#include "pickups/popup/Teaser.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tweens.h"

namespace game::Tease::State {

namespace {
/// Events of the teaser's machine.
constexpr int32_t kToTaunt = 0;
// These must match the transitions that TeaserAction::OnEnter adds: 0 leads out of sleeping, 1 out
// of taunting.
constexpr int32_t kToSleeping = 1;
/// `RandomValue` -1 clears the jump pose.
constexpr int kNoPose = -1;
}  // namespace

void SleepAction::OnEnter() {
    enterSleepTime = platform::Time::Now();
    if (Character* body = teaser->GetCharacter()) {
        body->SetCanDie(false);
        pop_up_body::SetSolid(*body, false);
    }
}

void SleepAction::OnUpdate() {
    if (platform::Time::Now() - enterSleepTime <= teaser->timeSleep) return;
    if (platform::Random().Value() <= teaser->chanceToShowUp) {
        GetOwner().SendEvent(kToTaunt);
    } else {
        // A failed roll changes to this same state, so that OnEnter restarts the timer and the
        // next roll comes a full timeSleep later.
        GetOwner().Owner().ChangeToState(GetOwner());
    }
}

TauntAction::TauntAction(FSMState& owner, Teaser& teaser) : FSMAction(owner), teaser(&teaser) {
    if (const LevelManager* level = LevelManager::Instance(); level && level->Player()) {
        player = level->Player()->Node();
    }
}

void TauntAction::OnEnter() {
    x = 0;
    startTime = platform::Time::Now();
    // A jump left over from before must not go on moving the body or run its callback.
    sequence.Kill();
    isStartedTaunting = false;
    Character* body = teaser->GetCharacter();
    if (!body) return;
    body_animator::Int(*body, CharacterAction::RandomValue, kNoPose);
    body_animator::Trigger(*body, CharacterAction::Jump);
    body->SetCanDie(true);

    platform::GameObject& node = body->Node();
    const float ground = teaser->Node().Position().y;
    if (teaser->hidingSpot) node.SetPosition(teaser->hidingSpot->Position());
    platform::Ref<Character> rising = body;
    TauntAction* self = this;
    sequence = platform::tween::Sequence(node);
    sequence.Append(platform::tween::MoveY(node, ground + kJumpHeight, kJumpUpTime).SetEase(platform::Ease::OutCirc));
    sequence.Append(platform::tween::MoveY(node, ground, kJumpDownTime).SetEase(platform::Ease::InCirc));
    sequence.OnComplete([rising, self] {
        self->sequence = {};
        Character* up = rising.Get();
        if (!up) return;
        body_animator::Bool(*up, CharacterAction::Jumping, false);
        body_animator::Trigger(*up, CharacterAction::Taunt);
        body_animator::Int(*up, CharacterAction::TauntOption, platform::Random().Range(0, kTauntOptions));
        // Solid only now that it stands at ground level; on the way up it passes through the
        // floor.
        pop_up_body::SetSolid(*up, true);
        self->isStartedTaunting = true;
    });
    if (PortalOpener* lid = teaser->portalOpener.Get()) {
        lid->Open();
        // With openTime 0.5 the close falls due at 0.6, just past the opening window, so it is not
        // dropped.
        lid->Close(lid->OpenTime() + kPopLidClose);
    }
}

void TauntAction::OnUpdate() {
    const float elapsed = platform::Time::Now() - startTime;
    if (elapsed < kLeastTimeUp) return;
    if (elapsed >= teaser->timeStayOnGround) GoToHide();
    // With timeStayOnGround 3 the drop starts at 3.0 and takes 0.7, so sleep at 3.8 finds the body
    // down.
    if (elapsed >= teaser->timeStayOnGround + kHideToSleep) GetOwner().SendEvent(kToSleeping);
}

void TauntAction::GoToHide() {
    // Called each frame once the stay is over: a running jump refuses without counting, the first
    // free call makes x 1 and goes on, and later ones stop here until OnEnter resets x.
    if (sequence.IsAlive() || ++x > 1) return;
    Character* body = teaser->GetCharacter();
    if (!body) return;
    body_animator::Int(*body, CharacterAction::RandomValue, kNoPose);
    body_animator::Trigger(*body, CharacterAction::Jump);
    pop_up_body::SetSolid(*body, false);

    platform::GameObject& node = body->Node();
    const float hideHeight = teaser->hidingSpot ? teaser->hidingSpot->Position().y : node.Position().y;
    platform::Ref<Character> sinking = body;
    platform::Ref<Teaser> owner = *teaser;
    TauntAction* self = this;
    sequence = platform::tween::Sequence(node);
    sequence.Append(
        platform::tween::MoveY(node, node.Position().y + kHopHeight, kHopTime).SetEase(platform::Ease::OutSine));
    sequence.Append(platform::tween::MoveY(node, hideHeight, kSinkTime).SetEase(platform::Ease::InSine));
    sequence.OnComplete([sinking, owner, self] {
        self->sequence = {};
        Character* hidden = sinking.Get();
        if (!hidden || !owner) return;
        body_animator::Bool(*hidden, CharacterAction::Jumping, false);
        if (owner->hidingSpot) {
            hidden->Node().SetPosition(owner->hidingSpot->Position());
            hidden->Node().SetLocalPosition({});
        }
    });
    if (PortalOpener* lid = teaser->portalOpener.Get()) {
        lid->Open(kHideLidDelay);
        // The lid opens at 0.2 and, with openTime 0.5, its window ends at 0.7; the close at 0.8
        // falls after it.
        lid->Close(lid->OpenTime() + kHideLidClose);
    }
}

}  // namespace game::Tease::State
