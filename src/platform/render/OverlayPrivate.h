#pragma once

#include "platform/math/Math.h"

namespace platform {

/// Raises `Overlay::OnDraw` and draws what was queued over the cameras' picture, then forgets it. The renderer calls
/// it once a frame after the last camera, with the graphics device's context current.
void DrawOverlay(const Vec2i& screenPixels);

}  // namespace platform
