/*
 * Keeps a list of the fingers that are down, one per application, and walks each through press,
 * move and release. The press looks up the handlers for presses and for drags once, and the finger
 * keeps them wherever it moves. Each run first lets go of handlers that were switched off, then
 * takes the touches in turn. A click needs a lift over the handler that was pressed, with no drag
 * begun.
 */
#include "platform/widgets/PointerSystem.h"

#include <algorithm>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/PointerHandler.h"
#include "platform/widgets/WidgetSystem.h"

namespace platform {

namespace {
struct Finger {
    int id = 0;
    Ref<Component> pressed;
    Ref<Component> dragged;
    Vec2 pressPosition;
    Vec2 lastPosition;
    bool isDragging = false;
    // Cleared once a drag begins or the pressed handler is switched off, and not set again for
    // this finger.
    bool mayClick = true;
};

struct Fingers {
    std::vector<Finger> down;  ///< In the order in which they came down.
};

PointerHandler* HandlerOf(const Ref<Component>& component) {
    // A null component stays null through the cast, so a finger that landed on nothing sends no
    // events.
    return dynamic_cast<PointerHandler*>(component.Get());
}

template <class Takes>
Component* FindHandler(const GameObject& start, Takes takes) {
    for (const GameObject* object = &start; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            // A disabled handler is passed over and the search goes on upwards, so a parent may
            // answer in its place.
            if (handler && component->IsActiveAndEnabled() && takes(*handler)) return component.get();
        }
    }
    return nullptr;
}

PointerEvent EventOf(const Finger& finger, const Vec2& position) {
    // The delta is measured from the last position, so an event has to be built before that
    // position is updated.
    return {finger.id, position, finger.pressPosition, position - finger.lastPosition};
}

template <class Call>
void Send(const Ref<Component>& target, Call call) {
    if (PointerHandler* handler = HandlerOf(target)) Guarded([&] { call(*handler); });
}

void Release(Finger& finger, const Vec2& position, bool isCancelled) {
    const PointerEvent event = EventOf(finger, position);
    const Ref<Component> pressed = finger.pressed;
    Send(pressed, [&](PointerHandler& handler) { handler.OnPointerUp(event); });
    if (!isCancelled && finger.mayClick && pressed) {
        const Graphic* hit = WidgetSystem::Raycast(position);
        // Handlers are compared, not graphics: a finger that lands on a button's label and lifts
        // over its background still clicks. The search runs after the pointer-up call, so changes
        // made there count.
        if (hit && PointerSystem::PressHandlerAt(*hit) == pressed.Get()) {
            Send(pressed, [&](PointerHandler& handler) { handler.OnClick(event); });
        }
    }
    if (finger.isDragging) Send(finger.dragged, [&](PointerHandler& handler) { handler.OnEndDrag(event); });
}

void Press(Finger& finger) {
    const PointerEvent event = EventOf(finger, finger.pressPosition);
    // A finger that hits nothing stays listed with no handlers, and does not pick one up by
    // sliding over a widget later.
    if (const Graphic* hit = WidgetSystem::Raycast(finger.pressPosition)) {
        finger.pressed = PointerSystem::PressHandlerAt(*hit);
        finger.dragged = PointerSystem::DragHandlerAt(*hit);
    }
    Send(finger.pressed, [&](PointerHandler& handler) { handler.OnPointerDown(event); });
}

void Move(Finger& finger, const Vec2& position) {
    if (position == finger.lastPosition) return;
    if (!finger.isDragging && finger.dragged) {
        const PointerHandler* handler = HandlerOf(finger.dragged);
        // Measured in a straight line from the press: with a threshold of 10, a finger at (6, 8)
        // from where it landed begins a drag. Without a drag handler it may wander and still
        // click.
        if (handler && Length(position - finger.pressPosition) >= handler->DragThreshold()) {
            finger.isDragging = true;
            finger.mayClick = false;
            const PointerEvent event = EventOf(finger, position);
            Send(finger.dragged, [&](PointerHandler& drag) { drag.OnBeginDrag(event); });
        }
    }
    if (finger.isDragging) {
        const PointerEvent event = EventOf(finger, position);
        Send(finger.dragged, [&](PointerHandler& handler) { handler.OnDrag(event); });
    }
    // Also updated below the threshold, so the first drag's delta holds just the latest move; the
    // whole way is the position less the press position.
    finger.lastPosition = position;
}

/// A handler whose object was switched off while a finger held it is let go at once, so that it is not left pressed.
void DropInactive(Finger& finger) {
    if (finger.pressed && !finger.pressed->IsActiveAndEnabled()) {
        const PointerEvent event = EventOf(finger, finger.lastPosition);
        Send(finger.pressed, [&](PointerHandler& handler) { handler.OnPointerUp(event); });
        // Forgotten here, so that the later lift does not send a second pointer-up.
        finger.pressed = nullptr;
        finger.mayClick = false;
    }
    if (finger.dragged && !finger.dragged->IsActiveAndEnabled()) {
        const PointerEvent event = EventOf(finger, finger.lastPosition);
        if (finger.isDragging) Send(finger.dragged, [&](PointerHandler& handler) { handler.OnEndDrag(event); });
        finger.dragged = nullptr;
        finger.isDragging = false;
    }
}
}  // namespace

Component* PointerSystem::PressHandlerAt(const Component& target) {
    return FindHandler(target.Node(), [](const PointerHandler& handler) { return handler.TakesPresses(); });
}

Component* PointerSystem::DragHandlerAt(const Component& target) {
    return FindHandler(target.Node(), [](const PointerHandler& handler) { return handler.TakesDrags(); });
}

bool PointerSystem::IsPressed(const Component& handler) {
    const auto& down = AppState<Fingers>().down;
    return std::any_of(down.begin(), down.end(), [&](const Finger& finger) { return finger.pressed == &handler; });
}

void PointerSystem::Run() {
    auto& down = AppState<Fingers>().down;
    for (Finger& finger : down) DropInactive(finger);
    for (const Touch& touch : Input::Touches()) {
        auto found = std::find_if(down.begin(), down.end(), [&](const Finger& f) { return f.id == touch.fingerId; });
        if (touch.phase == TouchPhase::Began) {
            if (found != down.end()) {
                // The same number coming down again means that the old press was not seen to end,
                // so it is closed as cancelled, without a click.
                Release(*found, found->lastPosition, true);
                down.erase(found);
            }
            // Listed before the press goes out, so that the handler sees itself pressed.
            down.push_back({touch.fingerId, nullptr, nullptr, touch.position, touch.position});
            Press(down.back());
            continue;
        }
        // A touch whose start was not taken here, or that has already ended, has no finger to
        // move.
        if (found == down.end()) continue;
        // Moved before the release, so that a last jump past the threshold counts as a drag and
        // not as a click.
        Move(*found, touch.position);
        if (touch.IsOver()) {
            // Handlers may press and release meanwhile, so the finger is taken out of the list first.
            Finger finger = std::move(*found);
            down.erase(found);
            // Off the list, this finger no longer counts as pressing, so a button refreshing its
            // tint on pointer-up does not see it.
            Release(finger, touch.position, touch.phase == TouchPhase::Canceled);
        }
    }
}

}  // namespace platform
