/*
 * Moves a weapon model between its hand and the camera. Enabling the component with `canSet` on
 * places the model and records its parent, and that record is where a later scope-out or `Reset`
 * returns it. `Move` runs over several frames, blending pose and field of view together, and sets
 * the scope flag in the shared camera config only at its end.
 */
#include "weapons/PresetPositioner.h"

#include <algorithm>

#include "core/camera/CameraConfig.h"
#include "core/camera/CameraController.h"
#include "core/flow/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace game {

namespace {

CameraController* Rig() {
    const GameManager* root = GameManager::Instance();
    return root ? root->MainCamera() : nullptr;
}

platform::Camera* MainCamera() {
    CameraController* rig = Rig();
    return rig ? rig->MainCamera() : nullptr;
}

}  // namespace

void PresetPositioner::Place() {
    if (!canSet) return;
    platform::GameObject& model = Node();
    if (isLocally) {
        model.SetLocalPosition(presetPosition);
        model.SetLocalRotation(presetRotation);
    } else {
        model.SetPose(presetPosition, presetRotation);
    }
    model.SetLocalScale(presetScale);
    handParent = model.Parent();
}

// Reads in the space that `isLocally` names, the same one `Place` writes in, so changing the flag
// afterwards gives the stored numbers another meaning.
void PresetPositioner::SetPosition() {
    const platform::GameObject& model = Node();
    presetPosition = isLocally ? model.LocalPosition() : model.Position();
    presetRotation = isLocally ? model.LocalRotation() : model.Rotation();
    presetScale = model.LocalScale();
}

void PresetPositioner::MoveToScope() {
    StartRoutine(Move(this, true));
}

void PresetPositioner::MoveOutScope() {
    StartRoutine(Move(this, false));
}

void PresetPositioner::Reset() {
    platform::GameObject& model = Node();
    // A model never placed in a hand stays where it is held.
    if (platform::GameObject* hand = handParent.Get()) model.SetParent(hand, true);
    model.SetLocalPosition(presetPosition);
    model.SetLocalRotation(presetRotation);
    isScope = false;
    SetScopeState(false, kWideFov);
}

void PresetPositioner::SetScopeState(bool scoped, float fov) {
    if (platform::Camera* camera = MainCamera()) camera->SetFieldOfView(fov);
    const GameManager* root = GameManager::Instance();
    if (root && root->cameraConfig) root->cameraConfig->isScope = scoped;
}

platform::Routine PresetPositioner::Move(platform::Ref<PresetPositioner> self, bool toScope) {
    platform::GameObject& model = self->Node();
    if (toScope) {
        if (platform::Camera* camera = MainCamera()) model.SetParent(&camera->Node(), true);
    } else if (platform::GameObject* hand = self->handParent.Get()) {
        model.SetParent(hand, true);
    }
    // Read after the change of parent, so that the start and the end of the blend are local to the
    // same object.
    const platform::Vec3 start = model.LocalPosition();
    const platform::Quat startRotation = model.LocalRotation();
    const platform::Vec3 end = toScope ? self->scopePosition : self->presetPosition;
    const platform::Quat endRotation = toScope ? self->scopeRotation : self->presetRotation;
    const float fromFov = toScope ? kWideFov : kScopeFov;
    const float toFov = toScope ? kScopeFov : kWideFov;
    CameraController* rig = Rig();
    platform::Ref<platform::Camera> game = rig ? rig->MainCamera() : nullptr;
    platform::Ref<platform::Camera> weapon = rig ? rig->WeaponCamera.Get() : nullptr;
    float elapsed = 0.f;
    co_await platform::NextFrame();
    // The component may be destroyed while the routine waits, and `model` is its object, so `self`
    // is tested after each wait before `model` is used.
    while (self) {
        elapsed += platform::Time::Delta();
        // Capped at 1 so that a long frame can't overshoot. Going into the scope, 0.05 s gives t =
        // 0.25 and a view of 60 - 35 * 0.25 = 51.25 degrees.
        const float t = std::min(elapsed / kMoveSeconds, 1.f);
        model.SetLocalPosition(start + (end - start) * t);
        model.SetLocalRotation(glm::slerp(startRotation, endRotation, t));
        const float fov = fromFov + (toFov - fromFov) * t;
        if (game) game->SetFieldOfView(fov);
        if (weapon) weapon->SetFieldOfView(fov);
        if (elapsed >= kMoveSeconds) break;
        co_await platform::NextFrame();
    }
    if (!self) co_return;
    // Sets the end pose exactly, without the rounding of the last blend.
    model.SetLocalPosition(end);
    model.SetLocalRotation(endRotation);
    self->isScope = toScope;
    SetScopeState(toScope, toFov);
}

}  // namespace game
