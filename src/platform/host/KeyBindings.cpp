/*
 * Keeps the bindings that controls make and answers the input router's questions about them. Both
 * lookups run from the newest binding to the oldest and skip those whose owner is gone, so an
 * older binding takes over again.
 */
#include "platform/host/KeyBindings.h"

#include <stdexcept>

#include "platform/host/detail/KeyTable.h"
#include "platform/scene/Application.h"

namespace platform::host {

namespace {
constexpr float kMoveOriginX = 0.2f;  ///< Of the screen's width.
constexpr float kLookOriginX = 0.75f;
constexpr float kOriginY = 0.4f;  ///< Of the screen's height.
}  // namespace

KeyTable& KeyTable::Get() {
    return AppState<KeyTable>();
}

// The pointer leads into `keys`, so it holds only until another key is bound.
const KeyTable::KeyBinding* KeyTable::Find(Key key) const {
    for (auto binding = keys.rbegin(); binding != keys.rend(); ++binding) {
        if (binding->key == key && binding->owner) return &*binding;
    }
    return nullptr;
}

Vec2 KeyTable::Origin(Stick stick, const Vec2i& screen) const {
    for (auto binding = sticks.rbegin(); binding != sticks.rend(); ++binding) {
        if (binding->stick == stick && binding->owner) return binding->origin();
    }
    const float x = stick == Stick::Move ? kMoveOriginX : kLookOriginX;
    // On a screen of 1000x500 the move finger lands at (200, 200) and the look finger at (750,
    // 200).
    return Vec2(screen) * Vec2(x, kOriginY);
}

void BindKey(Key key, Object& owner, std::function<void(bool isDown)> tap) {
    if (key == Key::Tab) throw std::invalid_argument("Tab always reaches the game and cannot be bound");
    KeyTable::Get().keys.push_back({key, Ref<Object>(owner), std::move(tap)});
}

void BindStick(Stick stick, Object& owner, std::function<Vec2()> origin) {
    KeyTable::Get().sticks.push_back({stick, Ref<Object>(owner), std::move(origin)});
}

}  // namespace platform::host
