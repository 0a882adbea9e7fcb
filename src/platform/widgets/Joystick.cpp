/*
 * Follows one finger from landing to lifting: the press fixes the centre and moves the ring there,
 * drags turn the distance from that centre into the value, and a reset undoes both. The finger's
 * number, or -1 for none, decides which events count.
 */
#include "platform/widgets/Joystick.h"

#include "platform/host/KeyBindings.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/WidgetSystem.h"

namespace platform {

void Joystick::Awake() {
    host::BindStick(host::Stick::Move, *this, [this] { return WidgetSystem::CenterOf(Node()); });
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (fingerId >= 0) return;
    fingerId = event.fingerId;
    center = event.position;
    value = Vec2(0.f);
    if (background) {
        if (!isBackgroundMoved) restPosition = background->AnchoredPosition();
        isBackgroundMoved = true;
        const auto& area = Node().Require<RectTransform>();
        background->Sync();
        const Vec2 landed = area.ScreenToLocal(event.position);
        // The landing point and the local position share this object's frame, so their difference
        // is the shift that the anchored position needs.
        background->SetAnchoredPosition(background->AnchoredPosition() + landed -
                                        Vec2(background->Node().LocalPosition()));
    }
    if (handle) handle->SetAnchoredPosition(Vec2(0.f));
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (event.fingerId != fingerId) return;
    const auto& area = Node().Require<RectTransform>();
    const Vec2 reach = area.ScreenToLocal(event.position) - area.ScreenToLocal(center);
    value = reach / radius;
    // With a radius of 120, a reach of (240, 0) gives (2, 0), cut to (1, 0), and the knob stops at
    // 120.
    if (Length(value) > 1.f) value = Normalize(value);
    if (handle) handle->SetAnchoredPosition(value * radius);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (event.fingerId == fingerId) Reset();
}

void Joystick::Reset() {
    fingerId = -1;
    value = Vec2(0.f);
    if (handle) handle->SetAnchoredPosition(Vec2(0.f));
    if (background && isBackgroundMoved) background->SetAnchoredPosition(restPosition);
    isBackgroundMoved = false;
}

}  // namespace platform
