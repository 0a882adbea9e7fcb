/*
 * Shows a fill value on a bar that stands in the world: waking switches the bar's root canvas to
 * world space, and each update turns the object toward the camera.
 */
#include "characters/control/CooldownSprite.h"

#include "core/camera/CameraController.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/SpriteImage.h"

namespace game {

void CooldownSprite::Awake() {
    if (!cooldownBar) return;
    if (platform::Canvas* canvas = platform::Canvas::RootOf(cooldownBar->Node())) {
        canvas->space = platform::CanvasSpace::World;
    }
}

void CooldownSprite::Update() {
    if (!mainCamera) return;
    // Directed from the bar to the camera, so the forward axis points at the viewer.
    Node().SetRotation(platform::LookRotation(mainCamera->Node().Position() - Node().Position()));
}

void CooldownSprite::SetValue(float percent) {
    if (cooldownBar) cooldownBar->SetFillAmount(percent);
}

}  // namespace game
