#pragma once

#include <cstdint>

#include <SDL2/SDL.h>

#include "platform/math/Math.h"
#include "platform/render/Graphics.h"

namespace platform {

/// Where the drawing of a frame goes, for the platform's own drawing code.
class FrameTarget {
public:
    /// Binds the device's picture buffer and sets the viewport to the whole screen.
    static void Begin();
    /// The framebuffer that `Begin` binds, for code that draws elsewhere in between.
    static uint32_t Framebuffer();
    /// Finishes the picture so that it can be read back, and shows it in the window.
    static void End();
    /// The window of the open device.
    static SDL_Window* Window();
    /// Counts one draw call on the open device.
    static void CountDraw() { ++Graphics::Current().drawCalls; }
};

}  // namespace platform
