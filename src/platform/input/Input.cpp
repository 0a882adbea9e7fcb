/*
 * Queues what the host reports and turns it, once per input stage, into the touches and keys that
 * the game reads during the frame. `InputFeed` only appends to the queues; `Advance` applies at
 * most one change of phase per finger and one change per key, and keeps the rest in order for
 * later frames. The getters of `Input` read the result, so their answers stay the same until the
 * next input stage.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/scene/Application.h"

namespace platform {

namespace {

struct TouchReport {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
};

struct KeyReport {
    Key key;
    bool isDown;
};

struct KeyState {
    bool isHeld = false;
    bool wasPressed = false;
    bool wasReleased = false;
};

/// What the host reported, and what the game sees of it this frame.
class InputState {
public:
    // The stage's callback holds `this`, so the object must stay at its address while the
    // application can still run that stage.
    InputState() : screenSize(Application::Current().Options().screenSize), pendingSize(screenSize) {
        Application::Current().At(FrameStage::Input).Add([this] { Advance(); });
    }

    std::vector<Touch> touches;
    std::array<KeyState, size_t(Key::Count)> keys{};
    // Must be declared before `pendingSize`, which is initialised from it.
    Vec2i screenSize;
    Vec2i pendingSize;
    CursorWish cursor;
    // Stays with its finger until that touch is removed. Other fingers already down do not inherit
    // the role; the next one to come down does.
    std::optional<int> pointerFinger;
    bool wasPointerPressed = false;
    bool wasPointerReleased = false;
    Vec2 pointerPosition{0.f};

    std::vector<TouchReport> touchReports;
    std::vector<KeyReport> keyReports;

    const Touch* Pointer() const {
        if (!pointerFinger) return nullptr;
        for (const Touch& touch : touches) {
            if (touch.fingerId == *pointerFinger) return &touch;
        }
        return nullptr;
    }

private:
    Touch* Find(int fingerId) {
        for (Touch& touch : touches) {
            if (touch.fingerId == fingerId) return &touch;
        }
        return nullptr;
    }

    void Advance() {
        screenSize = pendingSize;
        // A touch that ended stays visible for one frame and is removed here, before new reports
        // are applied, so that its finger can start again.
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;
        if (pointerFinger && !Find(*pointerFinger)) pointerFinger.reset();
        wasPointerPressed = wasPointerReleased = false;
        AdvanceTouches();
        AdvanceKeys();
        // Without a pointer finger the last position remains.
        if (const Touch* pointer = Pointer()) pointerPosition = pointer->position;
    }

    // A finger changes once a frame, so that a tap within one frame is still seen as down and then up; moves in a row
    // merge into one.
    void AdvanceTouches() {
        // Down, move and up of one finger in a single batch take three frames: the start is
        // applied now and the other two wait, then the move is applied, then the end.
        std::vector<TouchReport> later;
        std::vector<int> changed;
        auto isIn = [](const std::vector<int>& ids, int id) {
            return std::find(ids.begin(), ids.end(), id) != ids.end();
        };
        std::vector<int> delayed;
        for (const TouchReport& report : touchReports) {
            // Once one report of a finger waits, its later ones must wait too, or they would
            // overtake it.
            if (isIn(delayed, report.fingerId)) {
                later.push_back(report);
                continue;
            }
            Touch* touch = Find(report.fingerId);
            if (isIn(changed, report.fingerId)) {
                // Only a move after a move can merge; merging one into a start would hide where
                // the finger came down.
                if (touch && touch->phase == TouchPhase::Moved && report.phase == TouchPhase::Moved) {
                    touch->position = report.position;
                } else {
                    later.push_back(report);
                    delayed.push_back(report.fingerId);
                }
                continue;
            }
            if (report.phase == TouchPhase::Began) {
                // A repeated start is dropped without counting as this frame's change, so a
                // following move still applies.
                if (touch) continue;
                touches.push_back({report.fingerId, TouchPhase::Began, report.position});
                if (!pointerFinger) {
                    pointerFinger = report.fingerId;
                    wasPointerPressed = true;
                }
            } else {
                if (!touch) continue;
                touch->phase = report.phase;
                touch->position = report.position;
                if (touch->IsOver() && pointerFinger == report.fingerId) wasPointerReleased = true;
            }
            changed.push_back(report.fingerId);
        }
        touchReports = std::move(later);
    }

    void AdvanceKeys() {
        for (KeyState& key : keys) key.wasPressed = key.wasReleased = false;
        std::vector<KeyReport> later;
        std::array<bool, size_t(Key::Count)> changed{};
        for (const KeyReport& report : keyReports) {
            const size_t index = size_t(report.key);
            // A press and a release in one batch show as pressed in this frame and released in the
            // next.
            if (changed[index]) {
                later.push_back(report);
                continue;
            }
            KeyState& key = keys[index];
            // Reports that change nothing are dropped, which lets `CancelAll` release keys that
            // are not held.
            if (key.isHeld == report.isDown) continue;
            key.isHeld = report.isDown;
            (report.isDown ? key.wasPressed : key.wasReleased) = true;
            changed[index] = true;
        }
        keyReports = std::move(later);
    }
};

InputState& State() {
    return AppState<InputState>();
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return State().touches;
}

bool Input::IsPointerHeld() {
    const Touch* pointer = State().Pointer();
    // In the frame of its release the finger is still listed, but no longer counts as held.
    return pointer && !pointer->IsOver();
}

bool Input::WasPointerPressed() {
    return State().wasPointerPressed;
}

bool Input::WasPointerReleased() {
    return State().wasPointerReleased;
}

Vec2 Input::PointerPosition() {
    return State().pointerPosition;
}

bool Input::IsKeyHeld(Key key) {
    // `at` throws `std::out_of_range` for `Key::Count`, which has no state.
    return State().keys.at(size_t(key)).isHeld;
}

bool Input::WasKeyPressed(Key key) {
    return State().keys.at(size_t(key)).wasPressed;
}

bool Input::WasKeyReleased(Key key) {
    return State().keys.at(size_t(key)).wasReleased;
}

Vec2i Input::ScreenSize() {
    return State().screenSize;
}

CursorWish& Input::Cursor() {
    // Hands out the stored wish itself: the game writes to it, and the host and its router read it
    // before the next frame.
    return State().cursor;
}

void InputFeed::ReportTouch(int fingerId, TouchPhase phase, const Vec2& position) {
    // `Stationary` is set by `Advance` for touches without news, so a report of it would carry
    // nothing.
    if (phase == TouchPhase::Stationary) return;
    State().touchReports.push_back({fingerId, phase, position});
}

void InputFeed::ReportKey(Key key, bool isDown) {
    if (key == Key::Count) return;
    State().keyReports.push_back({key, isDown});
}

// Adds to the queues instead of emptying them, so a start that is still waiting is seen before its
// cancellation.
void InputFeed::CancelAll() {
    InputState& state = State();
    // Every finger that is or will be down, in the order that they came down.
    std::vector<std::pair<int, Vec2>> fingers;
    auto note = [&](int id, const Vec2& position) {
        for (auto& [known, at] : fingers) {
            if (known == id) {
                at = position;
                return;
            }
        }
        fingers.emplace_back(id, position);
    };
    for (const Touch& touch : state.touches) {
        if (!touch.IsOver()) note(touch.fingerId, touch.position);
    }
    // Queued reports come second, so a finger's newest position wins. A finger that already has
    // its end queued is cancelled as well; that extra report finds no touch and is dropped.
    for (const TouchReport& report : state.touchReports) note(report.fingerId, report.position);
    for (const auto& [id, position] : fingers) state.touchReports.push_back({id, TouchPhase::Canceled, position});
    for (size_t key = 0; key < size_t(Key::Count); ++key) state.keyReports.push_back({Key(key), false});
}

void InputFeed::SetScreenSize(const Vec2i& pixels) {
    // Takes effect at the next input stage, so the size does not change in the middle of a frame.
    State().pendingSize = pixels;
}

}  // namespace platform
