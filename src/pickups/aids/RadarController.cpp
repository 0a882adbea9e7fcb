/*
 * Ties the radar camera to the panel's enabled state, turns the player marker with the view and
 * drops a mark at each reported death. The marker is turned from the camera's yaw on every update,
 * while marks are driven by the `OnDie` event.
 */
#include "pickups/aids/RadarController.h"

#include "characters/Character.h"
#include "core/camera/CameraController.h"
#include "core/flow/GameManager.h"
#include "core/shared/SimplePool.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace game {

void RadarController::OnEnable() {
    if (RadarCamera) RadarCamera->Node().SetActive(true);
}

void RadarController::OnDisable() {
    if (RadarCamera) RadarCamera->Node().SetActive(false);
}

void RadarController::Start() {
    Character::OnDie().Add(this, &RadarController::OnCharacterDie);
}

void RadarController::OnCharacterDie(Character& victim, Character*) {
    SpawnCombatMark(victim.Node().Position());
}

void RadarController::SpawnCombatMark(const platform::Vec3& position) {
    // The template is optional; with none set, deaths leave no mark.
    if (!combatMark) return;
    SimplePool::Spawn(combatMark, position, combatMark.Prototype().LocalRotation(), true);
}

void RadarController::Update() {
    const GameManager* root = GameManager::Instance();
    const CameraController* rig = root ? root->MainCamera() : nullptr;
    if (!rig || !rectPlayerTransform) return;
    const platform::Camera* view = rig->MainCamera();
    // The view camera's heading is preferred, with the rig's own as the fallback.
    const float yaw = (view ? view->Node() : rig->Node()).EulerAngles().y;
    // A yaw about the world's up axis becomes a turn in the panel's plane with the opposite sign:
    // a yaw of 90 gives -90 about the forward axis.
    rectPlayerTransform->SetLocalRotation(platform::AngleAxis(-yaw, platform::kForward));
}

}  // namespace game
