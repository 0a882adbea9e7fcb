#pragma once

#include "platform/input/Input.h"

namespace platform {

class Component;

/// Lets a key of the desktop host press a widget as a finger would: one lands on the middle of the widget's rectangle
/// while the key is held, so the widget is pressed only if a tap there would press it. The binding ends with the
/// widget; on a touch screen it does nothing.
void BindKeyTap(Key key, Component& widget);

}  // namespace platform
