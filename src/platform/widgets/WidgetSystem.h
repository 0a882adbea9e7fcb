#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

class GameObject;
class Graphic;

/// A widget as it is shown this frame.
struct ShownWidget {
    Graphic* graphic = nullptr;
    Mat4 toScreen{1.f};        ///< From its own frame to screen pixels from the bottom left.
    Vec2 clipMin{-kInfinity};  ///< Screen pixels outside which it is cut away.
    Vec2 clipMax{kInfinity};
    bool catchesPointer = false;  ///< A pointer target whose groups let the pointer stop there.

    bool IsInClip(const Vec2& pixels) const {
        return pixels.x >= clipMin.x && pixels.y >= clipMin.y && pixels.x <= clipMax.x && pixels.y <= clipMax.y;
    }
};

/// A shown widget as a tester sees it.
struct WidgetInfo {
    std::string path;  ///< The names of its object and those above it, from the root, joined by '/'.
    Vec2 topLeft;      ///< Screen pixels from the top left, of the box round it.
    Vec2 size;         ///< Pixels.
    std::string text;  ///< Its label's text, or that of the first label below it.
    /// It takes presses, is enabled and interactable, and is the topmost pointer target at its centre.
    bool isPressable = false;
    GameObject* object = nullptr;  ///< What shows it.
};

/// Lays out, draws and hits the widgets of the screen canvases.
class WidgetSystem {
public:
    /// Every shown widget of the screen canvases, in drawing order (bottom first), each laid out for this frame.
    static std::vector<ShownWidget> Shown();
    /// The topmost widget that catches the pointer at a screen point, or null.
    static Graphic* Raycast(const Vec2& pixels);
    /// Queues every shown widget's triangles on the overlay.
    static void Draw();
    /// The middle of the object's rectangle, in screen pixels from the bottom left.
    static Vec2 CenterOf(GameObject& object);
    /// Whether a tap at the centre of the object's rectangle would press it: it has an enabled handler that takes
    /// presses, is interactable, and is what the topmost pointer target there sends its presses to.
    static bool IsPressable(GameObject& object);
    /// Every object on a screen canvas that shows a widget, in drawing order.
    static std::vector<WidgetInfo> List();
    /// Hooks the widgets into the frame: pointers at the pointer stage and drawing with the overlay.
    static void Join();
};

}  // namespace platform
