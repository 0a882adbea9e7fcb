#pragma once

#include "platform/math/Math.h"

namespace platform {

/// One finger's event, in screen pixels from the bottom left.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    Vec2 pressPosition;  ///< Where the finger came down.
    Vec2 delta;          ///< Since the finger's last event.
};

/// A component that answers fingers. The widget that a finger lands on sends its presses to the first handler at or
/// above it that takes presses, and its drags to the first that takes drags, which may be another one: a button in a
/// scroll view takes the press and the view the drag. Events arrive at the pointer stage of the frame, also while the
/// time scale is 0.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when the finger is cancelled, and when the handler's object is deactivated while pressed.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Lifted over the same handler that it came down on, without having dragged.
    virtual void OnClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    virtual bool TakesPresses() const { return true; }
    virtual bool TakesDrags() const { return false; }
    /// How far a finger moves, in pixels, before a drag begins; a press that becomes a drag is no click.
    virtual float DragThreshold() const { return kDefaultDragThreshold; }

    static constexpr float kDefaultDragThreshold = 10.f;

protected:
    ~PointerHandler() = default;
};

}  // namespace platform
