/*
 * Shows a marker that faces the camera and hides it in one of two ways. An ordinary show is timed
 * by `Update` from `timeStart`; a longer one sets `timeStart` to the sentinel and leaves the
 * hiding to `ReplayThenHide`. Both begin with `RunAnimation`, called on enabling, which also
 * cancels a routine left from an earlier show.
 */
#include "pickups/aids/Indicator.h"

#include "core/camera/CameraController.h"
#include "core/flow/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace game {

namespace {
/// Marks a show whose end is a routine's, not the clock's.
constexpr float kNoAutomaticHide = -1.f;

void PlayAppear(platform::Animator* animator) {
    if (!animator) return;
    animator->speed = 1.f;
    animator->Play(Indicator::kAppear, 0.f);
}
}  // namespace

void Indicator::Start() {
    const GameManager* root = GameManager::Instance();
    if (const CameraController* rig = root ? root->MainCamera() : nullptr) mainCamera = rig->MainCamera();
}

void Indicator::OnEnable() {
    RunAnimation();
}

void Indicator::RunAnimation() {
    StopAllRoutines();
    PlayAppear(animation.Get());
    timeStart = platform::Time::Now();
}

void Indicator::Update() {
    if (mainCamera) {
        const platform::Vec3 towards = mainCamera->Node().Position() - Node().Position();
        Node().SetRotation(platform::LookRotation(towards));
    }
    // With `duration` 2, a show begun at 10 ends on the first update at 12 or later.
    if (timeStart != kNoAutomaticHide && platform::Time::Now() - timeStart >= duration) Node().SetActive(false);
}

void Indicator::ShowFor(float) {
    // Switching off first makes the next activation a fresh enable, so the animation restarts even
    // if the marker was already showing.
    if (Node().IsActiveSelf() && IsEnabled()) Node().SetActive(false);
    Node().SetActive(true);
    // Must follow the activation, because `OnEnable` sets `timeStart` and stops all routines: set
    // earlier, the sentinel would be overwritten and the new routine stopped.
    timeStart = kNoAutomaticHide;
    StartRoutine(ReplayThenHide());
}

platform::Routine Indicator::ReplayThenHide() {
    // Lets the play begun by `OnEnable` finish. With three replays there are four waits, so the
    // marker hides after about 4 x 1.167 = 4.67 seconds.
    co_await platform::WaitSeconds(kReplayInterval);
    for (int play = 0; play < kReplays; ++play) {
        PlayAppear(animation.Get());
        co_await platform::WaitSeconds(kReplayInterval);
    }
    PlayAppear(animation.Get());
    Node().SetActive(false);
}

}  // namespace game
