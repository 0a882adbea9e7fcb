#pragma once

#include <cstdlib>
#include <memory>

#include "platform/render/Graphics.h"

namespace test {

/// A graphics device with no display, for tests that look at real pixels.
inline std::unique_ptr<platform::Graphics> OpenOffscreenDevice(const platform::Vec2i& size = {96, 64},
                                                               int msaaSamples = 0) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return std::make_unique<platform::Graphics>(platform::GraphicsOptions{.size = size, .msaaSamples = msaaSamples});
}

}  // namespace test
