/*
 * Draws a frame at the application's present stage: clears the target, lets widgets queue their
 * triangles, then draws them over it.
 */
#include <GLES3/gl3.h>

#include "platform/render/Graphics.h"
#include "platform/render/GraphicsPrivate.h"
#include "platform/render/Overlay.h"
#include "platform/render/OverlayPrivate.h"
#include "platform/render/RenderSystemPrivate.h"
#include "platform/scene/Application.h"

namespace platform {

namespace {

/// Draws each frame of an application on the open device.
class FrameDrawer {
public:
    FrameDrawer() {
        // The handler keeps `this`, so the drawer must stay in place while the stage can call it.
        Application::Current().At(FrameStage::Present).Add([this] { Draw(); });
    }

private:
    void Draw() {
        if (!Graphics::IsOpen()) return;
        const Vec2i screen = Graphics::Current().ScreenSize();
        FrameTarget::Begin();
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        // Must come before `DrawOverlay`, which draws and empties the queue.
        Overlay::OnDraw().Raise();
        FrameTarget::Begin();
        DrawOverlay(screen);
        FrameTarget::End();
    }
};

}  // namespace

void ConnectFrameDrawing() {
    // First use builds the drawer, and its constructor subscribes.
    if (Application::Exists()) AppState<FrameDrawer>();
}

}  // namespace platform
