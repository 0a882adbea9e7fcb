#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// Cuts everything below its object to its object's rectangle, for drawing and for the pointer: the window of a
/// scroll view. A turned rectangle cuts to the box round it.
class RectMask : public Component {};

}  // namespace platform
