#include "characters/look/PetController.h"

#include <algorithm>
#include <cmath>

#include "characters/Character.h"
#include "characters/CharacterAction.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

namespace game {

namespace {
/// World units per second that a pet never exceeds, however far behind it is.
constexpr float kMaxFollowSpeed = 20.f;
/// Whole degrees, the upper end excluded, by which a new spot may stray from straight behind the owner.
constexpr int kSpreadMinDegrees = -90;
constexpr int kSpreadMaxDegrees = 90;
}  // namespace

void PetController::Awake() {
    // The pet steers its own body, so that it can turn at a fixed rate and stand still beside its owner.
    if (navigationAgent) {
        navigationAgent->SetUpdatePosition(false);
        navigationAgent->SetUpdateRotation(false);
    }
}

float PetController::Speed() const {
    return owner ? std::max(owner->Speed(), speed) : speed;
}

void PetController::Init(Character& newOwner) {
    owner = newOwner;
    transPlayer = newOwner.Node();
    const platform::Vec3 spot = newOwner.Node().Position() + Offset();
    Node().SetPosition(spot);
    if (navigationAgent) navigationAgent->Warp(spot);
    if (animator) animator->SetTrigger(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Action));
}

platform::Vec3 PetController::Offset() {
    if (offsetTimeCounter > 0.f) {
        offsetTimeCounter -= platform::Time::Delta();
        return offsetLastPosition;
    }
    offsetTimeCounter = offsetTimeDelay;
    const platform::Vec3 behind = -transPlayer->Forward();
    const float behindDegrees = platform::Repeat(std::atan2(behind.x, behind.z) * platform::kRadToDeg, 360.f);
    const float degrees = behindDegrees + float(platform::Random().Range(kSpreadMinDegrees, kSpreadMaxDegrees));
    const platform::Vec3 direction{std::sin(degrees * platform::kDegToRad), 0.f,
                                   std::cos(degrees * platform::kDegToRad)};
    offsetLastPosition = platform::Normalize(direction) * radiusBehindOwner;
    return offsetLastPosition;
}

void PetController::Update() {
    if (!owner || !transPlayer || !navigationAgent) return;
    const platform::Vec3 ownerPosition = transPlayer->Position();
    target = ownerPosition + Offset();
    navigationAgent->SetDestination(target);
    const float distance = platform::Distance(Node().Position(), ownerPosition);
    navigationAgent->SetSpeed(std::min(Speed() * distance / (2.f * radiusBehindOwner), kMaxFollowSpeed));

    const platform::Vec3 from = Node().Position();
    const platform::Vec3 next = navigationAgent->NextPosition();
    Node().SetPosition(next);
    if (animator) {
        animator->SetBool(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Run), next != from);
    }
    const platform::Vec3 move = platform::WithY(next - from, 0.f);
    if (platform::SqrLength(move) > 0.f) {
        Node().SetRotation(platform::RotateTowards(Node().Rotation(), platform::LookRotation(move), kMaxTurnPerFrame));
    }
}

}  // namespace game
