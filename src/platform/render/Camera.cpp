/*
 * Turns a camera's pose and lens settings into matrices and projected points, and keeps the camera
 * listed in RenderWorld between entering and leaving the world. A world point passes through the
 * view matrix, the projection and then the viewport rectangle to become target pixels. Main()
 * walks that same list, so its untagged fallback depends on the list's order.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/input/Input.h"
#include "platform/render/detail/FrameDrawer.h"
#include "platform/render/detail/RenderWorld.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {
constexpr std::string_view kMainCameraTag = "MainCamera";
constexpr float kLeastClip = 1e-3f;  ///< World units; a near plane at zero leaves no depth.
}  // namespace

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : RenderWorld::Get().cameras) {
        if (camera->targetTexture) continue;
        if (camera->Node().tag == kMainCameraTag) return camera;
        if (!first) first = camera;
    }
    return first;
}

void Camera::SetClipPlanes(float nearDistance, float farDistance) {
    nearClip = std::max(nearDistance, kLeastClip);
    // Measured from the near plane just clamped, so (0, 0) gives 0.001 and 0.002.
    farClip = std::max(farDistance, nearClip + kLeastClip);
}

Vec2i Camera::TargetSize() const {
    // The screen size is the one that the game sees, with or without a device, so that play is the same.
    return targetTexture ? Vec2i(targetTexture->Width(), targetTexture->Height()) : Input::ScreenSize();
}

float Camera::Aspect() const {
    const Vec2 size = Vec2(TargetSize()) * Vec2(viewport.z, viewport.w);
    // An empty viewport or target counts as square, which avoids dividing by zero.
    return size.x > 0.f && size.y > 0.f ? size.x / size.y : 1.f;
}

Mat4 Camera::ViewMatrix() const {
    const Transform& pose = Node();
    // The object's scale is left out, so scaling it does not distort the view.
    return glm::inverse(glm::translate(Mat4(1.f), pose.Position()) * glm::mat4_cast(pose.Rotation()));
}

Mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (isOrthographic) {
        const float halfWidth = orthographicSize * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1.f);
    const Vec4 clip = ProjectionMatrix() * view;
    // In perspective, w is zero level with the camera; such points land at the viewport's centre.
    // Behind it, w is negative and mirrors x and y, so check z.
    const Vec2 ndc = std::abs(clip.w) > 0.f ? Vec2(clip) / clip.w : Vec2(0.f);
    return {(ndc.x + 1.f) / 2.f, (ndc.y + 1.f) / 2.f, view.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 point = WorldToViewportPoint(world);
    const Vec2 size(TargetSize());
    // With x 0.5 and width 0.5 on 800 pixels, point.x 0.5 gives 600.
    return {(viewport.x + point.x * viewport.z) * size.x, (viewport.y + point.y * viewport.w) * size.y, point.z};
}

void Camera::OnEnterWorld() {
    RenderWorld::Insert(RenderWorld::Get().cameras, this);
    ConnectFrameDrawing();
}

void Camera::OnLeaveWorld() {
    RenderWorld::Erase(RenderWorld::Get().cameras, this);
}

}  // namespace platform
