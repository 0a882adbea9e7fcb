#pragma once

#include <memory>
#include <string>

#include "platform/host/InputRouter.h"
#include "platform/math/Math.h"
#include "platform/render/Graphics.h"

namespace platform {

class Application;

struct HostOptions {
    Vec2i size{1280, 720};  ///< Pixels of the window.
    bool isFullscreen = false;
    std::string title = "Prowl";
    int msaaSamples = kAutomaticSmoothing;
};

/// The desktop host: a resizable window with vsync, whose events become the application's input, and the loop that
/// runs its frames. Minimising is going to the background; losing focus cancels every touch and key.
class Host {
public:
    /// Opens the window on the application's graphics device. Throws `GraphicsError` without a display or GL.
    Host(Application& application, const HostOptions& options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Runs frames until the window is closed.
    void Run();
    /// Handles what happened since the last call, then runs one frame; false once the window has been closed.
    bool RunOnce();

private:
    void HandleEvents();

    Application& application;
    std::unique_ptr<Graphics> graphics;
    host::InputRouter router;
    uint64_t lastTick = 0;
    bool isCaptured = false;
    bool hasQuit = false;
};

}  // namespace platform
