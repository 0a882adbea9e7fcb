#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/PointerHandler.h"

namespace platform {

/// A part of the screen where one dragging finger turns the view: it gathers how far that finger moved.
class LookArea : public Component, public PointerHandler {
public:
    /// The movement since the last call, as a share of the screen's width and height, and forgets it.
    Vec2 TakeDelta();
    bool IsHeld() const { return fingerId >= 0; }

private:
    /// Tells the desktop host to put its look finger down in the middle of the area.
    void Awake() override;
    bool TakesDrags() const override { return true; }
    float DragThreshold() const override { return 0.f; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override;

    Vec2 gathered;
    int fingerId = -1;
};

}  // namespace platform
