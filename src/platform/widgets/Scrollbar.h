#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/widgets/PointerHandler.h"

namespace platform {

class RectTransform;

enum class ScrollAxis : uint8_t { Horizontal = 0, Vertical = 1 };

/// A track with a handle that shows and sets a value from 0 (left or bottom) to 1 (right or top). Dragging the handle
/// moves it; the handle is a child of the track that the bar places by its anchors.
class Scrollbar : public Component, public PointerHandler {
public:
    Ref<RectTransform> handle;
    ScrollAxis axis = ScrollAxis::Horizontal;
    /// Raised with the new value whenever it changes.
    Event<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    /// The share of the track that the handle covers, from 0 to 1.
    float HandleSize() const { return handleSize; }
    void SetHandleSize(float size);

private:
    bool TakesPresses() const override { return false; }
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void PlaceHandle();

    float value = 0.f;
    float handleSize = 0.2f;
};

}  // namespace platform
