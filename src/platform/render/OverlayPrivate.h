#pragma once

#include "platform/math/Math.h"

namespace platform {

/// Draws the triangles queued through `Overlay` this frame over the cameras' picture, into the bound framebuffer. The
/// viewport is the whole screen; depth, culling and scissor are off and blending is by opacity.
void DrawOverlay(const Vec2i& screenPixels);

}  // namespace platform
