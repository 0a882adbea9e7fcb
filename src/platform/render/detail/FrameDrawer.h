#pragma once

namespace platform {

/// Has the current application draw its frames on the open graphics device, if both exist.
void ConnectFrameDrawing();

}  // namespace platform
