#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/widgets/PointerHandler.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Scrollbar.h"

namespace platform {

/// A window onto a larger content that a finger drags about. The content is a child of the viewport and stays within
/// it: it never leaves a gap at an edge. Released, it coasts and slows down, in real time.
class ScrollRect : public Component, public PointerHandler {
public:
    Ref<RectTransform> content;
    /// The window; this object's rectangle when unset. Put a `RectMask` on it to cut the content off at its edges.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    /// The share of its speed that coasting content keeps after one second.
    float decelerationRate = 0.135f;
    /// Raised with the normalised position whenever the content moves.
    Event<Vec2> onValueChanged;

    /// 0 shows the content's left or bottom edge, 1 its right or top edge; 0 also when the content fits.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vec2& position);
    void SetHorizontalPosition(float position) { SetNormalizedPosition({position, NormalizedPosition().y}); }
    void SetVerticalPosition(float position) { SetNormalizedPosition({NormalizedPosition().x, position}); }
    /// Canvas units a second.
    Vec2 Velocity() const { return velocity; }

    /// A bar that shows the position along one axis and moves the content when it is dragged or set.
    void SetScrollbar(ScrollAxis axis, Scrollbar* bar);

protected:
    bool TakesPresses() const override { return false; }
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void LateUpdate() override;
    /// Moves the released content for one frame of `seconds`.
    virtual void Coast(float seconds);

    RectTransform& View() const;
    /// The content's box in the viewport's frame.
    Rect ContentBox() const;
    /// Moves the content by a distance in the viewport's frame, and keeps it inside. Answers the part of the move that
    /// the edges took away.
    Vec2 MoveContent(const Vec2& by);
    /// Tells the bars and the listeners where the content is, when it has moved.
    void Report();

    Vec2 velocity;
    bool isDragging = false;

private:
    Ref<Scrollbar> bars[2];
    Vec2 lastPosition{kInfinity};
    Vec2 reportedPosition{kInfinity};
    bool isSettingBars = false;
};

}  // namespace platform
