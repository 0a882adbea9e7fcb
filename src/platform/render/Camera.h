#pragma once

#include <cstdint>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

namespace platform {

/// What a camera does to its picture before drawing.
enum class CameraClear : uint8_t {
    Sky = 0,        ///< The sky of the render settings, or the background colour without one.
    Color = 1,      ///< The background colour.
    DepthOnly = 2,  ///< Draws over the cameras before it, as a weapon camera over the world.
    Nothing = 3,
};

/// Draws the layers in its culling mask from its object's pose, looking along the object's forward axis, into the
/// screen or a texture. Cameras draw in the order of their depth, lowest first.
class Camera : public Component {
public:
    /// The enabled camera tagged "MainCamera" that draws to the screen, or else the first enabled one that does;
    /// null when there is none.
    static Camera* Main();

    float Depth() const { return depth; }
    void SetDepth(float newDepth) { depth = newDepth; }
    LayerMask CullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask mask) { cullingMask = mask; }

    /// Degrees from the bottom to the top of the picture.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    /// World units along the view.
    float NearClip() const { return nearClip; }
    float FarClip() const { return farClip; }
    void SetClipPlanes(float nearDistance, float farDistance);
    bool IsOrthographic() const { return isOrthographic; }
    void SetOrthographic(bool orthographic) { isOrthographic = orthographic; }
    /// Half the height of an orthographic view, in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float halfHeight) { orthographicSize = halfHeight; }

    CameraClear Clear() const { return clear; }
    void SetClear(CameraClear newClear) { clear = newClear; }
    const Color& Background() const { return background; }
    void SetBackground(const Color& color) { background = color; }

    /// The part of the target drawn on, as fractions from the bottom left: x, y, width, height.
    const Vec4& Viewport() const { return viewport; }
    void SetViewport(const Vec4& rect) { viewport = rect; }
    /// A texture to draw into instead of the screen, as the radar does; its pixels in memory stay as they are. Null
    /// draws on the screen.
    const TexturePtr& TargetTexture() const { return targetTexture; }
    void SetTargetTexture(TexturePtr texture) { targetTexture = std::move(texture); }

    /// Pixels of the screen or target texture.
    Vec2i TargetSize() const;
    /// Width over height of what it draws on.
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// Pixels from the bottom left of the target, and (as z) world units in front of the camera.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    /// Fractions of the viewport from its bottom left, and (as z) world units in front.
    Vec3 WorldToViewportPoint(const Vec3& world) const;

private:
    friend class RenderWorld;

    void OnEnterWorld() override;
    void OnLeaveWorld() override;

    float depth = 0.f;
    LayerMask cullingMask = kAllLayers;
    float fieldOfView = 60.f;
    float nearClip = 0.3f;
    float farClip = 1000.f;
    bool isOrthographic = false;
    float orthographicSize = 5.f;
    CameraClear clear = CameraClear::Sky;
    Color background{0.19f, 0.3f, 0.47f, 1.f};
    Vec4 viewport{0.f, 0.f, 1.f, 1.f};
    TexturePtr targetTexture;
};

}  // namespace platform
