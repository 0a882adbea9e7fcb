/*
 * Adds up the drags of the first finger to land until the caller takes the sum, which also clears
 * it. Later fingers are ignored while that one is held.
 */
#include "platform/widgets/LookArea.h"

#include "platform/host/KeyBindings.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/WidgetSystem.h"

namespace platform {

void LookArea::Awake() {
    host::BindStick(host::Stick::Look, *this, [this] { return WidgetSystem::CenterOf(Node()); });
}

Vec2 LookArea::TakeDelta() {
    const Vec2 delta = gathered;
    gathered = Vec2(0.f);
    return delta;
}

void LookArea::OnPointerDown(const PointerEvent& event) {
    if (fingerId < 0) fingerId = event.fingerId;
}

void LookArea::OnDrag(const PointerEvent& event) {
    const Vec2 screen(Input::ScreenSize());
    // A share of the screen, not pixels: 192 pixels across a 1920 pixel wide screen add 0.1.
    if (event.fingerId == fingerId && screen.x > 0.f && screen.y > 0.f) gathered += event.delta / screen;
}

void LookArea::OnPointerUp(const PointerEvent& event) {
    if (event.fingerId == fingerId) fingerId = -1;
}

void LookArea::OnDisable() {
    fingerId = -1;
    gathered = Vec2(0.f);
}

}  // namespace platform
