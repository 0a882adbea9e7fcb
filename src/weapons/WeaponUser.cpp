/*
 * Shows a weapon model's attack effect and switches the model between the first-person and the
 * default layer. The hit frame leads to `SpawnFX`, which needs both an effect and a point to show
 * it at. The layer switches also move the player's weapon camera, so a call of one should be
 * followed by the other to bring the camera back.
 */
#include "weapons/WeaponUser.h"

#include "core/Layers.h"
#include "core/camera/CameraController.h"
#include "core/flow/GameManager.h"
#include "core/shared/PrefabStorage.h"
#include "core/shared/SimplePool.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void WeaponUser::OnAttackFrame() {
    if (platform::GameObject* point = fxPoint.Get()) SpawnFX(point->Position(), point->Rotation());
}

void WeaponUser::SpawnFX(const platform::Vec3& position, const platform::Quat& rotation) {
    platform::GameObject* point = fxPoint.Get();
    if (!fx || !point) return;
    // Pose, scale and parent are set before the closing `SetActive(true)`, so the effect starts in
    // its final place.
    platform::GameObject& effect = SimplePool::Spawn(fx, false);
    newFx = &effect;
    effect.SetPosition(position);
    effect.SetRotation(rotation);
    effect.SetLocalScale(point->WorldScale());
    // The effect stays where the blow landed instead of following the weapon.
    if (PrefabStorage* storage = PrefabStorage::Instance()) effect.SetParent(&storage->Node(), true);
    effect.SetActive(true);
}

// The layer changes whatever `isPlayer` says; the flag only guards the weapon camera. A
// `CameraHeight` of 0.2 puts that camera at local y -0.2, and `SetDefaultLayer` returns it to
// zero.
void WeaponUser::SetFPSLayer(bool isPlayer) {
    SetLayer(layers::kFPS);
    if (isPlayer) SetWeaponCameraPosition({0.f, -CameraHeight, 0.f});
}

void WeaponUser::SetDefaultLayer(bool isPlayer) {
    SetLayer(layers::kDefault);
    if (isPlayer) SetWeaponCameraPosition({});
}

void WeaponUser::SetLayer(int layer) {
    for (const platform::Ref<platform::Renderer>& renderer : renderers) {
        if (renderer) renderer->Node().SetLayer(layer);
    }
}

void WeaponUser::SetWeaponCameraPosition(const platform::Vec3& position) {
    const GameManager* root = GameManager::Instance();
    const CameraController* rig = root ? root->MainCamera() : nullptr;
    if (platform::Camera* camera = rig ? rig->WeaponCamera.Get() : nullptr) camera->Node().SetLocalPosition(position);
}

}  // namespace game
