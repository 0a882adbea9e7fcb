#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class Camera;

enum class CanvasSpace : uint8_t {
    Screen = 0,  ///< Over the cameras' picture, scaled to the screen.
    World = 1,   ///< A plane in the world, drawn through a camera.
};

/// The root of a tree of widgets. A canvas below another only switches its tree on and off with its own enabled flag;
/// the root decides the scale and the place in the pile.
class Canvas : public Component {
public:
    CanvasSpace space = CanvasSpace::Screen;
    /// Canvases with a higher order are drawn later, on top, and are hit first; equal orders keep their making order.
    int sortOrder = 0;
    /// Canvas units of the screen that the layout was made for.
    Vec2 referenceSize{1920.f, 1080.f};
    /// 0 scales with the screen's width, 1 with its height, and values between blend the two, so that one layout
    /// holds on screens from 4:3 to 21:9.
    float matchHeight = 0.5f;
    /// The size of a world canvas's plane, in canvas units; the object's scale turns them into world units.
    Vec2 worldSize{100.f, 100.f};
    /// The camera that a world canvas is drawn through; the main camera when unset.
    Ref<Camera> camera;

    /// True when no canvas lies above this one.
    bool IsRoot() const;
    /// Screen pixels per canvas unit; 1 for a world canvas.
    float ScaleFactor() const;
    /// The canvas's rectangle, from (0, 0) at its bottom left, in canvas units.
    Vec2 Size() const;
    /// From the canvas's frame to screen pixels from the bottom left.
    Mat4 ToScreen() const;

    /// The topmost canvas at or above `object`; null when there is none.
    static Canvas* RootOf(const GameObject& object);
    /// The root canvases that are active and enabled, from the bottom of the pile to the top.
    static std::vector<Canvas*> Shown();

private:
    void OnEnterWorld() override;
    void OnLeaveWorld() override;
};

}  // namespace platform
