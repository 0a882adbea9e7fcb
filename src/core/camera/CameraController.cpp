/*
 * Drives the camera rig by choosing, after each frame's updates, between copying the head's pose
 * and starting a timed move. While following, LateUpdate runs FollowStep, which pins the rig to
 * the head in first person and otherwise hands over to ThirdPersonStep for the zoom-in before play
 * or the pull-back after a result. Both moves are tweens started once, with `state` preventing a
 * restart on later frames. SetTargetFollow must come before SetFollow(true), because the follow
 * and framing code read the target and the offsets computed there.
 */
#include "core/camera/CameraController.h"

#include <algorithm>
#include <string>

#include "characters/Character.h"
#include "core/Layers.h"
#include "core/camera/CameraFraming.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/level/EnumUti.h"
#include "core/level/LevelManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/tween/Tweens.h"
#include "ui/UiController.h"

namespace game {

namespace {
constexpr float kZoomInLookSeconds = 0.5f;
constexpr float kZoomInTurnSeconds = 0.9f;
constexpr float kZoomInTurnDelay = 0.5f;
constexpr float kZoomInMoveSeconds = 1.5f;
constexpr float kFirstPersonDelay = 1.f;  ///< Real seconds after the zoom-in begins.
constexpr float kZoomOutTurnSeconds = 0.1f;
constexpr float kZoomOutMoveSeconds = 1.f;
const platform::Vec3 kZoomOutEuler{50.f, 0.f, 0.f};  ///< 50 degrees down, facing the world's forward axis.
constexpr float kRangedZombieLift = 0.5f;            ///< World units above the pull-back point; humans get none.
constexpr float kKillerLift = 1.f;
constexpr float kGroundProbe = 3.f;  ///< World units below the target.
constexpr float kLobbySeconds = 1.f;
constexpr float kFieldOfView = 60.f;  ///< Degrees; where the cameras rest.
constexpr float kScopeFieldOfView = 25.f;
constexpr float kRecoilScale = 1.5f;
constexpr float kRecoilSeconds = 0.07f;
constexpr float kPivotHeightBase = 2.5f;  ///< World units taken off the pivot's height.
constexpr float kMinHeightOffset = 1.5f;
}  // namespace

void CameraController::LateUpdate() {
    if (!target) return;
    FollowStep();
    // Runs even when the rig is not following, so in the lobby the listener still stays with the
    // target.
    if (audioListener) audioListener->Node().SetPosition(target->Node().Position());
}

void CameraController::FollowStep() {
    if (!isFollowing) return;
    PerspectiveCamera& head = *target->GetPerspectiveCamera();
    // The forced flag outranks the head's own perspective, which already turns to first person
    // before the zoom-in has arrived.
    if (head.GetPerspective() != Perspective::FirstPerson || forceThirdPersonCamera) {
        ThirdPersonStep();
        return;
    }
    state = CameraState::FirstPerson;
    Node().SetPose(head.Node().Position(), head.Node().Rotation());
}

void CameraController::ThirdPersonStep() {
    const LevelManager* level = LevelManager::Instance();
    // A decided result is tested first, so the pull-back wins whatever the game state says.
    if (level && level->Result() != LevelResult::NotDecided) {
        ZoomOut();
        return;
    }
    const GameState gameState = GameManager::Instance()->GameStateController().CurrentGameState;
    if (gameState == GameState::PRE_START_GAME) {
        QuickZoomIn();
        return;
    }
    platform::Log::Error("Something's not right\n" + std::string(ToString(gameState)));
}

void CameraController::QuickZoomIn() {
    // Called every frame during pre-start. The queued flag covers the frame before ZoomIn sets the
    // state, and the state covers the rest of the move.
    if (state == CameraState::ThirdPerson_MovingIn || isZoomInQueued) return;
    isZoomInQueued = true;
    StartRoutine(ZoomIn());
}

platform::Routine CameraController::ZoomIn() {
    co_await platform::NextFrame();
    isZoomInQueued = false;
    const platform::Ref<Character> zoomed = target;
    // The target may have gone during the awaited frame. The state is still untouched then, so a
    // later step can queue the zoom again.
    if (!zoomed) co_return;
    // The head pose is sampled once below, so the character must stand still or the rig would
    // arrive where the head used to be.
    zoomed->SetCanMove(false);
    state = CameraState::ThirdPerson_MovingIn;
    // Without this, FollowStep would snap the rig to the head as soon as the perspective changes
    // at 1 s, cutting off a move that lasts 1.5 s.
    forceThirdPersonCamera = true;
    const platform::GameObject& head = zoomed->GetPerspectiveCamera()->Node();
    const platform::Vec3 headPosition = head.Position();
    const platform::Vec3 headEuler = head.EulerAngles();
    platform::GameObject& rig = Node();
    platform::tween::LookAt(rig, headPosition, kZoomInLookSeconds);
    // The delay equals the look-at's duration, so the two rotations run in turn: look from 0 to
    // 0.5 s, turn from 0.5 to 1.4 s.
    platform::tween::Rotate(rig, headEuler, kZoomInTurnSeconds)
        .SetDelay(kZoomInTurnDelay)
        .SetEase(platform::Ease::OutQuad);
    platform::tween::Move(rig, headPosition, kZoomInMoveSeconds)
        .SetEase(platform::Ease::OutQuart)
        .OnComplete([this, zoomed] {
            // From here FollowStep may take over and pin the rig to the live head pose.
            forceThirdPersonCamera = false;
            if (zoomed) zoomed->SetCanMove(true);
            if (UiController* ui = GameManager::Instance()->GetUiController()) ui->ActiveTutHand(true);
        });
    // The body turns first person while the camera is still on its way in.
    platform::tween::DelayedCall(*this, kFirstPersonDelay, [zoomed] {
        if (zoomed) zoomed->SetPerspective(Perspective::FirstPerson);
    }).SetRealTime();
}

void CameraController::ZoomOut() {
    // Reached each frame once the level is decided; the goal is computed and the tweens are
    // started only on the first.
    if (state == CameraState::ThirdPerson_MovingOut) return;
    state = CameraState::ThirdPerson_MovingOut;
    const Role role = target->GetRole();
    // Humans get 0, RangedZombie 0.5 and each remaining role 1.
    const float lift = EnumUti::IsHuman(role) ? 0.f : role == Role::RangedZombie ? kRangedZombieLift : kKillerLift;
    const platform::Vec3 goal = CameraFraming::PullBackPoint(target->Node().Position(), positionOffsetIngame, lift);
    platform::tween::Rotate(Node(), kZoomOutEuler, kZoomOutTurnSeconds);
    platform::tween::Move(Node(), goal, kZoomOutMoveSeconds).SetEase(platform::Ease::OutQuint);
}

void CameraController::SetupCameraInLobby(LevelManager& level, std::function<void()> done) {
    const platform::GameObject& pose = *level.MapCamera();
    cameraPosition = pose.Position();
    // Following must end first, or the next LateUpdate could overwrite the pose the tweens below
    // are moving.
    SetFollow(false);
    platform::tween::Move(Node(), cameraPosition, kLobbySeconds).OnComplete([done = std::move(done)] {
        if (done) done();
    });
    platform::tween::Rotate(Node(), pose.EulerAngles(), kLobbySeconds);
}

void CameraController::SetTargetFollow(Character& character) {
    target = character;
    const float pivotHeight = character.GetPerspectiveCamera()->Node().Position().y;
    // The pivot's world height less 2.5, but at least 1.5: a pivot at 5 gives 2.5, one at 1.8
    // gives 1.5.
    heightOffset = std::max(pivotHeight - kPivotHeightBase, kMinHeightOffset);
    // Restarted from cameraBias, as heightOffset is recomputed above, so retargeting does not pile
    // up earlier roles' additions. NextBot turns a bias of (1, 1) into (1.65, 1).
    bias = cameraBias;
    const CameraFraming::RoleOffset framing = CameraFraming::ForRole(character.GetRole(), character.prefabIndex);
    heightOffset += framing.height;
    bias += framing.bias;
}

void CameraController::RunAnimationWhenPlay() {
    SetFollow(true);
}

void CameraController::SetFollow(bool isFollow) {
    isFollowing = isFollow;
    if (!isFollow) return;
    if (!target) {
        platform::Log::Error(
            "isFollow is set to true but there is no target is set! SetTargetFollow must be called first!");
        return;
    }
    // Applied at once instead of waiting for the next LateUpdate; before play this already queues
    // the zoom-in.
    FollowStep();
    const platform::Vec3 from = target->Node().Position();
    const auto ground =
        platform::Physics::Raycast(from, -platform::kUp, kGroundProbe, platform::MaskOf(layers::kDefault));
    groundY = ground ? ground->point.y : from.y;
}

void CameraController::SetIngameMask() {
    if (camera) camera->SetCullingMask(ingameMask);
    if (WeaponCamera) WeaponCamera->Node().SetActive(true);
}

void CameraController::SetLobbyMask() {
    if (camera) camera->SetCullingMask(lobbyMask);
    if (WeaponCamera) WeaponCamera->Node().SetActive(false);
}

void CameraController::Recoil(float magnitude, bool isScope) {
    const float base = isScope ? kScopeFieldOfView : kFieldOfView;
    // The kick scales with the base angle, so it looks equally strong when scoped. Magnitude 2
    // narrows 60 to 57 degrees and 25 to 23.75, both 5 percent.
    const float kicked = base - kRecoilScale * magnitude * base / kFieldOfView;
    for (const platform::Ref<platform::Camera>& kickedCamera : {camera, WeaponCamera}) {
        if (!kickedCamera) continue;
        platform::Camera* view = kickedCamera.Get();
        platform::tween::To<float>(
            *view, [view] { return view->FieldOfView(); }, [view](float degrees) { view->SetFieldOfView(degrees); },
            kicked, kRecoilSeconds)
            .SetEase(platform::Ease::Linear)
            .SetLoops(1)
            // The kick snaps back at once rather than easing out.
            .OnKill([view, base] { view->SetFieldOfView(base); });
    }
}

// Needs a target, since the pivot is read without a check; bias and heightOffset are those left by
// the last SetTargetFollow.
platform::Vec3 CameraController::GetCameraPosition(const platform::Vec3& direction) const {
    const platform::GameObject& pivot = target->GetPerspectiveCamera()->Node();
    return CameraFraming::FramingPoint(pivot.Position(), pivot.Right(), bias, cameraOffset, heightOffset, direction);
}

platform::Vec3 CameraController::GetCameraPosition() const {
    return GetCameraPosition(Node().Forward());
}

}  // namespace game
