/*
 * Drives an ambusher's body through peeking, hiding and attacking, one action per state. A
 * sighting while peeking leads to hiding; a victim near the hidden body leads to the attack, which
 * returns to hiding, while a wait that runs out leads back to peeking. Each OnEnter restarts the
 * clock and sets the body's kill and die switches anew. Here the body can kill only from the start
 * of an attack until the next state is entered, and can die only once it has landed.
 */
#include "pickups/popup/AmbushActions.h"

#include "characters/Character.h"
#include "core/flow/FSMState.h"
#include "core/level/LevelManager.h"
#include "pickups/popup/Ambusher.h"
#include "pickups/popup/BodyAnimator.h"
#include "pickups/popup/PopUpBody.h"
#include "pickups/popup/PortalOpener.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tweens.h"

namespace game::Ambush::Action {

namespace {

using State = Ambusher::AmbusherAction::State;

/// Events of the ambusher's machine: each is named after the state that it leads to.
constexpr int32_t kToChecking = 0;
constexpr int32_t kToAmbushing = 1;
constexpr int32_t kToAttacking = 2;
/// Degrees of yaw that a peek starts facing.
constexpr float kPeekYaw = -180.f;
/// Whole degrees from which a peeking body draws where to look next.
constexpr int kFullTurn = 360;

// The upper end is left out, so the poses run from 0 to `kJumpPoses` - 1.
int DrawPose() {
    return platform::Random().Range(0, kJumpPoses);
}

float Elapsed(float since) {
    return platform::Time::Now() - since;
}

}  // namespace

// Returns the first match in the level's order, not the nearest. The distance counts height too
// and is measured from `centre`, because the body itself may be down in its hiding spot.
Character* FirstNear(const Character& self, const platform::Vec3& centre, float radius) {
    const LevelManager* level = LevelManager::Instance();
    if (!level) return nullptr;
    for (const platform::Ref<Character>& entry : level->Characters()) {
        Character* other = entry.Get();
        if (!other || other == &self || !other->IsAlive()) continue;
        if (platform::Distance(other->Node().Position(), centre) <= radius) return other;
    }
    return nullptr;
}

void CheckAction::OnEnter() {
    startTime = platform::Time::Now();
    isFoundTarget = false;
    Character* body = ambusher->GetCharacter();
    if (!body) return;
    body->SetCanKill(false);
    body->SetCanDie(false);
    if (body->protectionBarrier) body->protectionBarrier->SetActive(true);
    if (ambusher->portalOpener) ambusher->portalOpener->Open();

    body_animator::Trigger(*body, CharacterAction::Jump);
    body_animator::Bool(*body, CharacterAction::Jumping, true);
    body_animator::Int(*body, CharacterAction::RandomValue, DrawPose());
    platform::GameObject& node = body->Node();
    node.SetRotation(platform::Euler(0.f, kPeekYaw, 0.f));
    if (ambusher->hidingSpot) node.SetPosition(ambusher->hidingSpot->Position());
    // Read after the move to the hiding spot, so without a check position the body stays at its
    // current height.
    const float peekHeight = ambusher->checkPosition ? ambusher->checkPosition->Position().y : node.Position().y;
    // The callback tests this reference because the character may be gone by the time the rise
    // ends.
    platform::Ref<Character> peeking = body;
    platform::tween::MoveY(node, peekHeight, kPeekRiseTime).SetEase(platform::Ease::InSine).OnComplete([peeking] {
        if (Character* risen = peeking.Get()) {
            body_animator::Bool(*risen, CharacterAction::Jumping, false);
            body_animator::Int(*risen, CharacterAction::RandomValue, DrawPose());
            body_animator::Trigger(*risen, CharacterAction::Victory);
        }
    });
}

void CheckAction::OnUpdate() {
    Character* body = ambusher->GetCharacter();
    if (!body) return;
    // A sighting is remembered until the minimum time is up: with a minimum of 2 seconds, someone
    // who passes at 0.5 and leaves still sends the body into hiding at the first update from 2
    // seconds on.
    const bool hasPeekedLongEnough = Elapsed(startTime) >= ambusher->checkMinTime;
    if (hasPeekedLongEnough && isFoundTarget) {
        GetOwner().SendEvent(kToAmbushing);
        return;
    }
    if (hasPeekedLongEnough) body_animator::Play(*body, game::ToString(CharacterAction::Victory));
    // Looked up after the event check, so a sighting takes effect at the next update at the
    // earliest.
    if (FirstNear(*body, ambusher->Node().Position(), ambusher->checkRadius)) isFoundTarget = true;

    platform::GameObject& node = body->Node();
    const float yaw = node.EulerAngles().y;
    // A new heading from 0 to 359 is drawn only once the last one is reached. The angle difference
    // wraps round, so 359 and -1 count as the same heading.
    if (platform::Approximately(platform::DeltaAngle(yaw, facingDirection), 0.f)) {
        facingDirection = float(platform::Random().Range(0, kFullTurn));
    }
    node.SetRotation(platform::RotateTowards(node.Rotation(), platform::Euler(0.f, facingDirection, 0.f),
                                             kLookTurnSpeed * platform::Time::Delta()));
}

void CheckAction::OnExit() {
    // The barrier that OnEnter switched on lasts only as long as the peek.
    Character* body = ambusher->GetCharacter();
    if (body && body->protectionBarrier) body->protectionBarrier->SetActive(false);
}

void AmbushAction::OnEnter() {
    startTime = platform::Time::Now();
    isLanded = false;
    Character* body = ambusher->GetCharacter();
    if (!body) return;
    body->SetCanDie(false);
    body->SetCanKill(false);
    // Stays off while hiding and through the leap; the landing in AttackAction switches it on
    // again.
    pop_up_body::SetSolid(*body, false);

    body_animator::Int(*body, CharacterAction::RandomValue, kNoPose);
    body_animator::Trigger(*body, CharacterAction::Jump);
    platform::GameObject& node = body->Node();
    const float hideHeight = ambusher->hidingSpot ? ambusher->hidingSpot->Position().y : node.Position().y;
    platform::Ref<Character> hiding = body;
    platform::Ref<Ambusher> owner = *ambusher;
    // The callback holds this action by plain pointer and tests only the ambusher's reference, so
    // the action must live as long as its ambusher.
    AmbushAction* self = this;
    platform::tween::MoveY(node, hideHeight, kHideTime)
        .SetEase(platform::Ease::InSine)
        .OnComplete([hiding, owner, self] {
            Character* hidden = hiding.Get();
            if (!hidden || !owner) return;
            body_animator::Bool(*hidden, CharacterAction::Jumping, false);
            if (owner->hidingSpot) {
                hidden->Node().SetPosition(owner->hidingSpot->Position());
                hidden->Node().SetLocalPosition({});
            }
            self->isLanded = true;
        });
    if (PortalOpener* lid = ambusher->portalOpener.Get()) {
        lid->Open();
        // The lid is given the length of the drop, so that it does not shut on a body still
        // passing through.
        lid->Close(kHideTime);
    }
}

void AmbushAction::OnUpdate() {
    Character* body = ambusher->GetCharacter();
    if (!body) return;
    // Nobody is sought until the drop has ended, yet the longest wait already runs from OnEnter
    // and so includes the drop.
    if (isLanded) {
        const platform::Vec3 centre = ambusher->Node().Position();
        if (Character* victim = FirstNear(*body, centre, ambusher->ambushRadius)) {
            target = victim;
            // Height is dropped so that the body turns without tilting: a victim at (3, 2, 4) from
            // the centre gives the direction (3, 0, 4).
            const platform::Vec3 towards = platform::WithY(victim->Node().Position() - centre, 0.f);
            body->Node().SetRotation(platform::LookRotation(towards));
            GetOwner().SendEvent(kToAttacking);
        }
    }
    // Not an else: when the wait runs out in the update that found a victim, the machine is already attacking, has
    // no way back to peeking from there, and refuses this event.
    if (Elapsed(startTime) >= ambusher->ambushMaxTime) GetOwner().SendEvent(kToChecking);
}

void AttackAction::OnEnter() {
    startTime = platform::Time::Now();
    hasNotAttacked = true;
    Character* body = ambusher->GetCharacter();
    if (!body) return;
    // The body can already kill during the leap but cannot die until the landing callback allows
    // it.
    body->SetCanDie(false);
    body->SetCanKill(true);

    body_animator::Bool(*body, CharacterAction::Jumping, true);
    body_animator::Int(*body, CharacterAction::RandomValue, DrawPose());
    platform::GameObject& node = body->Node();
    // Taken from the ambusher, not from the body, which starts the leap at its hiding height.
    const float ground = ambusher->Node().Position().y;
    platform::Ref<Character> jumping = body;
    platform::Sequence jump = platform::tween::Sequence(node);
    jump.Append(platform::tween::MoveY(node, ground + kJumpHeight, kJumpUpTime).SetEase(platform::Ease::OutCirc));
    jump.Append(platform::tween::MoveY(node, ground, kJumpDownTime).SetEase(platform::Ease::InCirc));
    jump.OnComplete([jumping] {
        if (Character* landed = jumping.Get()) {
            body_animator::Bool(*landed, CharacterAction::Jumping, false);
            landed->SetCanDie(true);
            pop_up_body::SetSolid(*landed, true);
        }
    });
    if (PortalOpener* lid = ambusher->portalOpener.Get()) {
        lid->Open();
        // Closing waits for the lid's own opening time and a margin on top.
        lid->Close(lid->OpenTime() + kCloseAfterJump);
    }
}

void AttackAction::OnUpdate() {
    Character* body = ambusher->GetCharacter();
    if (!body) return;
    // The flag allows one strike per leap. A delay longer than `attackTime` can let the state end
    // before the strike.
    if (hasNotAttacked && Elapsed(startTime) >= ambusher->attackDelayTime) {
        hasNotAttacked = false;
        body->Attack();
    }
    if (Elapsed(startTime) >= ambusher->attackTime) GetOwner().SendEvent(kToAmbushing);
}

void AttackAction::OnExit() {
    // Clears the jump pose however the state ends, not only on the way back to hiding.
    if (Character* body = ambusher->GetCharacter()) body_animator::Int(*body, CharacterAction::RandomValue, kNoPose);
}

}  // namespace game::Ambush::Action
