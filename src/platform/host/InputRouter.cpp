/*
 * Turns desktop input into finger and key reports for `InputFeed`, or into calls of the controls
 * bound in `KeyTable`. Events change the held keys, the fingers and the summed mouse drag as they
 * arrive; `BeforeFrame` then turns that state into the two stick fingers, so it must run after the
 * events and before the application's frame. `FocusLost` resets this state, after which late
 * releases are ignored.
 */
#include "platform/host/InputRouter.h"

#include <algorithm>

#include "platform/host/detail/KeyTable.h"
#include "platform/scene/Log.h"

namespace platform::host {

namespace {
/// Of the screen's height: how far the joystick's finger is pushed, which is past the rim of any joystick.
constexpr float kStickReach = 0.2f;
// Real touches are numbered 1 to 999; 0 is the mouse, and 1000 and 1001 are the stick fingers.
constexpr int kLastTouchId = InputRouter::kMoveFinger - 1;
}  // namespace

// W, A, S, D and Alt have no game key. They act only through `held`, which `BeforeFrame` reads.
std::optional<Key> InputRouter::GameKey(HostKey key) {
    switch (key) {
        case HostKey::Tab: return Key::Tab;
        case HostKey::Space: return Key::Space;
        case HostKey::R: return Key::R;
        case HostKey::Q: return Key::Q;
        case HostKey::Escape: return Key::Escape;
        default: return std::nullopt;
    }
}

void InputRouter::KeyChanged(HostKey key, bool isDown) {
    bool& isHeld = held[size_t(key)];
    // Drops repeats, and also the release of a key that was held when focus was lost, since
    // `FocusLost` has already cleared it.
    if (isHeld == isDown) return;
    isHeld = isDown;
    const std::optional<Key> gameKey = GameKey(key);
    if (!gameKey) return;
    // Tab skips the table, as `BindKey` refuses to bind it.
    if (*gameKey == Key::Tab) {
        InputFeed::ReportKey(Key::Tab, isDown);
    } else {
        Tap(*gameKey, isDown);
    }
}

void InputRouter::Tap(Key key, bool isDown) {
    const KeyTable::KeyBinding* binding = KeyTable::Get().Find(key);
    if (!binding) {
        InputFeed::ReportKey(key, isDown);
        return;
    }
    if (isDown) {
        tappedThisFrame.push_back(key);
    } else if (std::find(tappedThisFrame.begin(), tappedThisFrame.end(), key) != tappedThisFrame.end()) {
        // A control that is polled must see it held for a frame.
        delayedReleases.push_back(key);
        return;
    }
    // Copied because the call may bind further keys, which can move the table's vector and leave
    // `binding` dangling.
    const auto tap = binding->tap;
    Guarded([&] { tap(isDown); });
}

void InputRouter::MouseButton(bool isDown, const Vec2& pixels) {
    mouse.position = pixels;
    // While captured, the button makes no touch. A release whose press was already lifted or
    // cancelled finds `isDown` false and is dropped too.
    if (isCaptured || mouse.isDown == isDown) return;
    mouse.isDown = isDown;
    InputFeed::ReportTouch(kMouseFinger, isDown ? TouchPhase::Began : TouchPhase::Ended, pixels);
}

void InputRouter::MouseMoved(const Vec2& pixels, const Vec2& moved) {
    mouse.position = pixels;
    if (isCaptured) {
        // Summed here and reported by `BeforeFrame` as a single move, however many motion events
        // arrive.
        lookDrag += moved;
    } else if (mouse.isDown) {
        InputFeed::ReportTouch(kMouseFinger, TouchPhase::Moved, pixels);
    }
}

void InputRouter::TouchChanged(int64_t deviceFinger, TouchPhase phase, const Vec2& pixels) {
    auto known =
        std::find_if(touchIds.begin(), touchIds.end(), [&](const auto& pair) { return pair.first == deviceFinger; });
    if (phase == TouchPhase::Began) {
        // A second start of a known finger is ignored, and so are moves and ends of an unknown
        // one, such as a finger forgotten on loss of focus.
        if (known != touchIds.end()) return;
        const int id = nextTouchId;
        // Counts on instead of reusing a number once its finger lifts, so a quick new touch is not
        // mixed up with one whose end is still queued. After 999 comes 1.
        nextTouchId = nextTouchId == kLastTouchId ? 1 : nextTouchId + 1;
        touchIds.emplace_back(deviceFinger, id);
        InputFeed::ReportTouch(id, phase, pixels);
        return;
    }
    if (known == touchIds.end()) return;
    InputFeed::ReportTouch(known->second, phase, pixels);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) touchIds.erase(known);
}

void InputRouter::FocusLost() {
    InputFeed::CancelAll();
    for (size_t key = 0; key < held.size(); ++key) {
        const std::optional<Key> gameKey = GameKey(HostKey(key));
        // `CancelAll` releases game keys only, so a control whose bound key is still held must be
        // told here.
        if (held[key] && gameKey && *gameKey != Key::Tab) {
            if (const KeyTable::KeyBinding* binding = KeyTable::Get().Find(*gameKey)) {
                const auto tap = binding->tap;
                Guarded([&] { tap(false); });
            }
        }
    }
    held = {};
    touchIds.clear();
    // Cleared without `Lift`, because `CancelAll` has already queued the end of these touches.
    mouse.isDown = move.isDown = look.isDown = false;
    lookDrag = Vec2(0.f);
    tappedThisFrame.clear();
    delayedReleases.clear();
    hasFocus = false;
    isCaptured = false;
}

// Ends the finger where it last was. Does nothing for a finger that is up, so it can be called
// without checking.
void InputRouter::Lift(int fingerId, Finger& finger) {
    if (!finger.isDown) return;
    finger.isDown = false;
    InputFeed::ReportTouch(fingerId, TouchPhase::Ended, finger.position);
}

bool InputRouter::BeforeFrame(const Vec2i& screen) {
    for (Key key : delayedReleases) {
        if (const KeyTable::KeyBinding* binding = KeyTable::Get().Find(key)) {
            const auto tap = binding->tap;
            Guarded([&] { tap(false); });
        }
    }
    delayedReleases.clear();
    tappedThisFrame.clear();

    const KeyTable& table = KeyTable::Get();
    const bool isInMatch = hasFocus && !Input::Cursor().isVisible;
    const bool wantsCapture = isInMatch && !held[size_t(HostKey::Alt)];
    if (wantsCapture && !isCaptured) {
        Lift(kMouseFinger, mouse);
        // The mouse's own touch ends before the look finger starts, so one mouse is not two
        // fingers at once. Drag left over from an earlier capture is discarded, or the view would
        // jump.
        look = {true, table.Origin(Stick::Look, screen)};
        lookDrag = Vec2(0.f);
        InputFeed::ReportTouch(kLookFinger, TouchPhase::Began, look.position);
    } else if (!wantsCapture && isCaptured) {
        Lift(kLookFinger, look);
    }
    isCaptured = wantsCapture;
    if (isCaptured && lookDrag != Vec2(0.f)) {
        // Never clamped to the screen, so that turning has no end.
        look.position += lookDrag;
        lookDrag = Vec2(0.f);
        InputFeed::ReportTouch(kLookFinger, TouchPhase::Moved, look.position);
    }

    auto axis = [&](HostKey positive, HostKey negative) {
        // Opposite keys cancel out: D and A together give 0.
        return float(held[size_t(positive)]) - float(held[size_t(negative)]);
    };
    const Vec2 direction{axis(HostKey::D, HostKey::A), axis(HostKey::W, HostKey::S)};
    // Alt is not considered here, so walking goes on while the pointer is freed.
    if (isInMatch && direction != Vec2(0.f)) {
        if (!move.isDown) {
            move = {true, table.Origin(Stick::Move, screen)};
            moveOrigin = move.position;
            InputFeed::ReportTouch(kMoveFinger, TouchPhase::Began, move.position);
        }
        // Measured from where the finger came down, so the push does not add up over frames. On a
        // screen 1000 pixels high the reach is 200; W with D moves the finger about 141 pixels
        // right and 141 up, as far in all as a single key does.
        const Vec2 target = moveOrigin + Normalize(direction) * (kStickReach * float(screen.y));
        if (target != move.position) {
            move.position = target;
            InputFeed::ReportTouch(kMoveFinger, TouchPhase::Moved, target);
        }
    } else {
        Lift(kMoveFinger, move);
    }
    return isCaptured;
}

}  // namespace platform::host
