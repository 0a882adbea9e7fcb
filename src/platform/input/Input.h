#pragma once

#include <optional>
#include <span>

#include "platform/math/Math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< Pixels from the bottom left.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key { Tab, Space, R, Q, Escape, Count };

/// What the game asks of the mouse pointer. Only a desktop host heeds it.
struct CursorWish {
    bool isVisible = true;
    bool isConfined = false;
};

/// This frame's touches and keys.
class Input {
public:
    /// In the order in which the fingers came down. A finger has one phase a frame, so a tap spans at least two.
    static std::span<const Touch> Touches();

    /// The first finger down stands for the mouse and its first button.
    static bool IsPointerHeld();
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    static Vec2 PointerPosition();

    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);

    /// Pixels.
    static Vec2i ScreenSize();
    static CursorWish& Cursor();
};

/// How a host reports what the device does. The game sees it from the next input stage on.
class InputFeed {
public:
    /// `phase` is anything but `Stationary`. Reports about a finger that is not down are dropped.
    static void ReportTouch(int fingerId, TouchPhase phase, const Vec2& position);
    static void ReportKey(Key key, bool isDown);
    /// Cancels every touch and releases every key.
    static void CancelAll();
    static void SetScreenSize(const Vec2i& pixels);
};

}  // namespace platform
