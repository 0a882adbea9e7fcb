/*
 * Turns look and stick input into the player's motion, one step per `Move`. The look is applied
 * first, then the walking velocity is taken from the turned body, then the jump and the walk go to
 * the controller, and last the moving state is reported. Yaw and pitch are kept as plain degrees
 * and the transforms are blended toward them, so the angles are never read back after
 * construction.
 */
#include "characters/control/ManualMover.h"

#include <algorithm>
#include <cmath>

#include "characters/Character.h"
#include "core/audio/SoundManager.h"
#include "core/camera/CameraConfig.h"
#include "core/camera/CameraController.h"
#include "core/flow/GameManager.h"
#include "core/input/InputManager.h"
#include "core/level/EnumUti.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace game {

namespace {
// The game's own settings win when they exist; the static defaults keep the look working without a
// game manager.
const CameraConfig& LookSettings() {
    static const CameraConfig defaults;
    const GameManager* root = GameManager::Instance();
    return root && root->cameraConfig ? *root->cameraConfig : defaults;
}
}  // namespace

// The character needs its perspective camera by now, since the head pivot is taken from it here.
ManualMover::ManualMover(Character& character) : MoveBehaviour(character) {
    IsMoveByDistance = true;
    transform = character.Node();
    cameraTransform = character.GetPerspectiveCamera()->Node();
    platform::GameObject& body = character.Node();
    auto* obstacle = body.Get<platform::NavMeshObstacle>();
    // An obstacle already on the body is reused, so building another mover for the same body does
    // not add a second.
    if (!obstacle) obstacle = &body.Add<platform::NavMeshObstacle>();
    obstacle->SetRadius(kObstacleRadius);
    obstacle->SetShape(platform::ObstacleShape::Cylinder);
    // Signed, or a view raised at a role change would clamp to the floor.
    rotationY = PitchOf(*cameraTransform);
    // Starting from the body's present yaw keeps the first step from swinging it round to 0.
    rotationX = transform->LocalEulerAngles().y;
}

platform::Transform* ManualMover::CamTransform() const {
    const GameManager* root = GameManager::Instance();
    CameraController* rig = root ? root->MainCamera() : nullptr;
    return rig ? &rig->Node() : nullptr;
}

void ManualMover::Move() {
    RotateFPS();
    // Taken before the controller moves the body, so the smoke rises where the step began.
    previousPosition = transform->Position();
    const platform::Vec3 velocity = GetNextPosition();
    nextPosition = velocity;
    // The rise goes first: the walk that follows ends the frame and so decides whether the body stands on the ground.
    Jump();
    if (characterController) characterController->SimpleMove(velocity);
    SetMovingState(velocity != platform::Vec3(0.f));
}

void ManualMover::ReadLook() {
    const platform::Vec2 look = InputManager::GetLookInput();
    const CameraConfig& settings = LookSettings();
    // The remainder keeps the sign: -10 degrees is the same heading as 350.
    rotationX = std::fmod(rotationX + look.x * settings.SensitivityX(), 360.f);
    // Pitch is clamped where yaw wraps, so the view stops at its limits instead of tipping over.
    rotationY = std::clamp(rotationY + look.y * settings.SensitivityY(), settings.MinimumY(), settings.MaximumY());
}

void ManualMover::RotateTPS() {
    ReadLook();
    const float blend = kTurnRate * platform::Time::Delta();
    if (platform::Transform* rig = CamTransform()) {
        rig->SetRotation(platform::Slerp(rig->Rotation(), platform::Euler(-rotationY, rotationX, 0.f), blend));
    }
    const float yaw = rotationX + (EnumUti::IsHuman(character->GetRole()) ? kHumanYawLead : 0.f);
    transform->SetLocalRotation(platform::Slerp(transform->LocalRotation(), platform::Euler(0.f, yaw, 0.f), blend));
}

void ManualMover::RotateFPS() {
    ReadLook();
    // A share of the remaining turn, not a fixed speed: a frame of 0.02 s covers 0.4 of it, and
    // one of 0.05 s reaches 1, the whole turn.
    const float blend = kTurnRate * platform::Time::Delta();
    // Yaw turns the body and pitch only the head pivot, so the walking directions read from the
    // body do not tilt with the view.
    transform->SetLocalRotation(
        platform::Slerp(transform->LocalRotation(), platform::Euler(0.f, rotationX, 0.f), blend));
    // Negated because the pivot's x angle grows downward: a pitch of 20 is set as -20, which
    // `PitchOf` turns back into 20.
    cameraTransform->SetLocalRotation(
        platform::Slerp(cameraTransform->LocalRotation(), platform::Euler(-rotationY, 0.f, 0.f), blend));
}

// Also starts or stops the footstep sound, so it is meant to be called once per step.
platform::Vec3 ManualMover::GetNextPosition() {
    const platform::Vec2 stick = InputManager::GetMoveInput();
    SoundManager* sound = SoundManager::Instance();
    if (stick != platform::Vec2(0.f) && character->CanMove()) {
        if (sound) sound->PlayFootStep(character->stepSound);
    } else if (sound) {
        sound->StopFootStep();
    }
    // Normalised, so that any deflection walks at full speed.
    return platform::Normalize(transform->Forward() * stick.y + transform->Right() * stick.x) * character->Speed();
}

void ManualMover::Jump() {
    const float frame = platform::Time::Delta();
    const bool isJumpDown = InputManager::GetJumpInputDown();
    if (isJumpDown && characterController && characterController->IsGrounded()) {
        jumpSpeed = kJumpSpeed;
    } else if (!isJumpDown) {
        // Without new jump input the rise fades evenly: from 15 at 20 per second it is gone after
        // 0.75 s. The floor of 0 keeps it from turning into a downward push.
        jumpSpeed = std::max(0.f, jumpSpeed - kJumpDecay * frame);
    }
    // Swept by the controller, so that a ceiling stops the rise within this frame, before the head's view is drawn.
    if (jumpSpeed > 0.f && characterController) characterController->Move(platform::kUp * (jumpSpeed * frame));
}

}  // namespace game
