#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/PointerHandler.h"
#include "platform/widgets/RectTransform.h"

namespace platform {

/// A thumb stick that appears where a finger lands in its object's rectangle and answers how far the thumb has
/// moved from there, as a vector no longer than 1.
class Joystick : public Component, public PointerHandler {
public:
    /// The ring, a child of this object, moved to where the finger lands and back to its place when it lifts.
    Ref<RectTransform> background;
    /// The knob, a child of the ring, moved with the thumb.
    Ref<RectTransform> handle;
    /// How far the thumb moves for a full value, in canvas units.
    float radius = 120.f;

    /// Each axis in [-1, 1]; zero while no finger holds the stick.
    Vec2 Value() const { return value; }
    bool IsHeld() const { return fingerId >= 0; }
    /// Centres the stick and lets go of its finger, which moves it no more until it lifts and lands again.
    void Reset();

private:
    /// Tells the desktop host to put its move finger down in the middle of the area.
    void Awake() override;
    bool TakesDrags() const override { return true; }
    float DragThreshold() const override { return 0.f; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override { Reset(); }

    Vec2 value;
    Vec2 center;  ///< Screen pixels.
    int fingerId = -1;
    bool isBackgroundMoved = false;
    Vec2 restPosition;
};

}  // namespace platform
