/*
 * Switches a character's two renderer sets between outside view, inside view and hidden, and holds
 * the head node whose pose the camera rig copies in first person.
 */
#include "core/camera/PerspectiveCamera.h"

#include "core/Layers.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void PerspectiveCamera::SetPerspective(Perspective newPerspective) {
    perspective = newPerspective;
    const bool isThirdPerson = perspective == Perspective::ThirdPerson;
    // FirstPerson and Obstruct share the FPS layer; they differ in that Obstruct deactivates both
    // sets.
    const int layer = isThirdPerson ? layers::kPlayer : layers::kFPS;
    for (const auto& renderer : thirdPersonRenderers) {
        if (!renderer) continue;
        renderer->Node().SetActive(isThirdPerson);
        renderer->Node().SetLayer(layer);
    }
    // Seen from inside, arms and hands are drawn by the weapon camera and would only shadow the view.
    for (const auto& renderer : firstPersonRenderers) {
        if (!renderer) continue;
        renderer->Node().SetActive(perspective != Perspective::Obstruct);
        renderer->Node().SetLayer(layer);
        renderer->SetCastsShadows(perspective != Perspective::FirstPerson);
    }
    // The other perspectives keep the node's current rotation, so entering first person does not
    // turn the view.
    if (isThirdPerson) ResetView();
}

platform::Transform& PerspectiveCamera::GetCameraTransform() const {
    return Node();
}

void PerspectiveCamera::ResetView() {
    Node().SetLocalRotation(platform::Quat(1.f, 0.f, 0.f, 0.f));
}

}  // namespace game
