/*
 * Takes a pooled box through its stages with tweens: put on, lowered over a sitting wearer, raised
 * again, then flown off and given back. Each stage kills the running tweens before starting its
 * own, since they drive the same position and scale. The stealth flag makes repeated calls to
 * enter or leave the mode harmless.
 */
#include "pickups/collect/StealthBox.h"

#include "characters/Character.h"
#include "core/camera/PerspectiveCamera.h"
#include "core/shared/PrefabStorage.h"
#include "core/shared/SimplePool.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

const int kSitHash = platform::Animator::Hash("Sit");

void SetSitting(Character* user, bool isSitting) {
    if (platform::Animator* animator = user ? user->AliveAnimator() : nullptr) animator->SetBool(kSitHash, isSitting);
}

}  // namespace

StealthBox* StealthBox::Equip(Character& character) {
    const PrefabStorage* storage = PrefabStorage::Instance();
    if (!storage || !storage->stealthBox) return nullptr;
    platform::GameObject& object =
        SimplePool::Spawn(storage->stealthBox, character.Node().Position(), character.Node().Rotation(), true);
    StealthBox& box = object.Require<StealthBox>();
    box.Appear(character);
    return &box;
}

void StealthBox::Appear(Character& character) {
    // A reused box may still carry tweens and the mode from its last wearer, so both are cleared
    // before the new start.
    KillTweens();
    isInStealthMode = false;
    user = &character;
    platform::GameObject& box = Node();
    // The parent is set first because the position, scale and rotation below are relative to it.
    if (PerspectiveCamera* camera = character.GetPerspectiveCamera()) box.SetParent(&camera->Node(), false);
    box.SetLocalPosition(stealthPosition);
    box.SetLocalScale(platform::Vec3(0.f));
    box.SetLocalRotation(platform::Quat(1.f, 0.f, 0.f, 0.f));
    // The player's box rises to -3 + 0.5 = -2.5, anyone else's to -3.
    platform::tween::LocalMove(box, normalPosition + platform::Vec3(0.f, Raise(kPlayerWornRaise), 0.f),
                               kAppearMoveSeconds)
        .SetEase(platform::Ease::InCubic);
    platform::tween::Scale(box, scaleOnNormal, kAppearScaleSeconds).SetEase(platform::Ease::OutQuart);
}

void StealthBox::EnterStealthMode() {
    if (isInStealthMode) return;
    KillTweens();
    isInStealthMode = true;
    platform::GameObject& box = Node();
    // A sitting player's box ends at -3.5 + 0.1 = -3.4, anyone else's at -3.5.
    platform::tween::LocalMove(box, stealthPosition + platform::Vec3(0.f, Raise(kPlayerSitRaise), 0.f), kModeSeconds)
        .SetEase(platform::Ease::InBack);
    platform::tween::Scale(box, scaleOnStealth, kModeSeconds).SetEase(platform::Ease::OutQuad);
    SetSitting(user.Get(), true);
    if (navMeshObstacle) navMeshObstacle->SetEnabled(true);
}

void StealthBox::DisableStealthMode() {
    if (!isInStealthMode) return;
    KillTweens();
    isInStealthMode = false;
    platform::GameObject& box = Node();
    // A standing player's box goes up to -3 + 2.5 = -0.5, higher than the -2.5 it had when first
    // put on; anyone else's returns to -3.
    platform::tween::LocalMove(box, normalPosition + platform::Vec3(0.f, Raise(kPlayerStandRaise), 0.f), kModeSeconds)
        .SetEase(platform::Ease::OutBack);
    platform::tween::Scale(box, scaleOnNormal, kModeSeconds).SetEase(platform::Ease::OutQuad);
    SetSitting(user.Get(), false);
    if (navMeshObstacle) navMeshObstacle->SetEnabled(false);
}

void StealthBox::Despawn() {
    KillTweens();
    isInStealthMode = false;
    platform::GameObject& box = Node();
    platform::tween::MoveY(box, normalPosition.y + kDespawnRise, kDespawnRiseSeconds).SetEase(platform::Ease::InBack);
    // Shrinking waits until the rise ends at 0.5 seconds and takes 1 second, so the box goes back
    // to the pool after 1.5 seconds and must stay alive until then, as the callback holds it by
    // reference.
    platform::tween::Scale(box, 0.f, kDespawnShrinkSeconds)
        .SetDelay(kDespawnShrinkDelay)
        .SetEase(platform::Ease::OutBack)
        .OnComplete([&box] { SimplePool::Despawn(box); });
}

// Runs after the frame's normal updates, so the box takes the rotation the camera has by then.
// Without a wearer or a camera the rotation is left alone.
void StealthBox::LateUpdate() {
    const Character* wearer = user.Get();
    if (const PerspectiveCamera* camera = wearer ? wearer->GetPerspectiveCamera() : nullptr) {
        Node().SetRotation(camera->GetCameraTransform().Rotation());
    }
}

void StealthBox::KillTweens() {
    platform::tween::Kill(Node());
}

float StealthBox::Raise(float forPlayer) const {
    return user && user->IsPlayer() ? forPlayer : 0.f;
}

}  // namespace game
