#pragma once

#include "platform/math/Math.h"

namespace platform {

/// Draws the triangles queued through `Overlay` this frame over the cameras' picture, into the bound framebuffer.
void DrawOverlay(const Vec2i& screenPixels);

}  // namespace platform
