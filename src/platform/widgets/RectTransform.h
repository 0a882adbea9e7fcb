#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace platform {

class Canvas;

/// A rectangle along the axes of its own frame, in canvas units.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size / 2.f; }
    bool Contains(const Vec2& point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
};

/// Places a widget inside its parent's rectangle: anchors as shares of the parent, a pivot as a share of itself, and
/// an offset and a growth in canvas units. It keeps its object's local position at the pivot, so the object's world
/// matrix takes the widget's own frame (origin at the pivot) to the canvas; turn and scale are the object's own.
class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    /// Both anchors at once; (0, 0) and (1, 1) stretch over the whole parent.
    void SetAnchors(const Vec2& min, const Vec2& max);
    void SetAnchorMin(const Vec2& min) { SetAnchors(min, anchorMax); }
    void SetAnchorMax(const Vec2& max) { SetAnchors(anchorMin, max); }
    /// (0, 0) is the bottom left of the widget, (1, 1) its top right.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(const Vec2& newPivot);
    /// From the anchors' reference point to the pivot, in canvas units.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vec2& position);
    /// The size beyond the span of the anchors, in canvas units; the whole size when both anchors meet.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(const Vec2& delta);
    /// Sets the size delta so that the widget has this size.
    void SetSize(const Vec2& size);

    /// In the widget's own frame, whose origin is the pivot.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().size; }

    /// The nearest canvas at or above this object; null outside every canvas.
    Canvas* GetCanvas() const;
    /// From the widget's own frame to screen pixels from the bottom left, for a widget on a screen canvas.
    Mat4 ToScreen() const;
    /// The corners in screen pixels from the bottom left: bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> ScreenCorners() const;
    /// Where a screen point falls in the widget's own frame.
    Vec2 ScreenToLocal(const Vec2& pixels) const;

    /// Brings the object's local position up to date with the parent's size. The widget system does it before it
    /// handles pointers and before it draws; an object moved through its transform carries its anchored position along.
    void Sync() const;

private:
    /// The parent's rectangle in the parent's frame.
    Rect ParentRect() const;
    Vec2 PivotInParent(const Rect& parent) const;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    mutable Vec2 anchoredPosition;
    Vec2 sizeDelta{100.f};
    mutable Vec2 writtenPosition{kInfinity};
};

/// The rectangle of any object: that of its `RectTransform`, of the canvas it carries, or else of its parent.
Rect LocalRectOf(const GameObject& object);

}  // namespace platform
