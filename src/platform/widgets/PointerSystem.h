#pragma once

#include "platform/math/Math.h"

namespace platform {

class Component;
class PointerHandler;

/// Turns each frame's touches into pointer events for the widgets, one finger at a time.
class PointerSystem {
public:
    /// The pointer stage's work: hands out this frame's events.
    static void Run();
    /// The first enabled handler at or above `target`'s object that takes presses, or drags; null when none does.
    static Component* PressHandlerAt(const Component& target);
    static Component* DragHandlerAt(const Component& target);
    /// Whether some finger holds this handler down now.
    static bool IsPressed(const Component& handler);
};

}  // namespace platform
