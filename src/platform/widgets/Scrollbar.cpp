/*
 * Keeps a value from 0 to 1 and shows it by placing a handle through its anchors. Drags and code
 * both go through `SetValue`, which clamps, places the handle and raises the event only on a real
 * change.
 */
#include "platform/widgets/Scrollbar.h"

#include "platform/scene/GameObject.h"
#include "platform/widgets/RectTransform.h"

namespace platform {

void Scrollbar::SetValue(float newValue) {
    newValue = Clamp01(newValue);
    const bool changes = newValue != value;
    value = newValue;
    PlaceHandle();  // also when unchanged, for a handle that was given after the value
    if (changes) onValueChanged.Raise(value);
}

void Scrollbar::SetHandleSize(float size) {
    handleSize = Clamp01(size);
    PlaceHandle();
}

void Scrollbar::PlaceHandle() {
    if (!handle) return;
    const int along = axis == ScrollAxis::Horizontal ? 0 : 1;
    Vec2 low(0.f), high(1.f);
    // With a handle size of 0.2, value 0.5 spans 0.4 to 0.6 and value 1 ends exactly at 1.
    low[along] = value * (1.f - handleSize);
    high[along] = low[along] + handleSize;
    handle->SetAnchors(low, high);
    handle->SetSizeDelta(Vec2(0.f));
    handle->SetAnchoredPosition(Vec2(0.f));
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    const auto& track = Node().Require<RectTransform>();
    const auto corners = track.ScreenCorners();
    const int along = axis == ScrollAxis::Horizontal ? 0 : 1;
    const Vec2 extent = along == 0 ? corners[3] - corners[0] : corners[1] - corners[0];
    const float travel = Length(extent) * (1.f - handleSize);
    if (travel <= 0.f) return;
    // Only movement along the track counts, even on a turned one. On 500 pixels with a handle of
    // 0.2 the travel is 400, so 40 pixels add 0.1.
    SetValue(value + dot(event.delta, Normalize(extent)) / travel);
}

}  // namespace platform
