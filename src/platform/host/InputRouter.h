#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/math/Math.h"

namespace platform::host {

/// The desktop keys that the host knows.
enum class HostKey : uint8_t { Tab = 0, Space, R, Q, Escape, W, A, S, D, Alt, Count };

/// Turns what a desktop's mouse, keyboard and touch screen do into what a phone would report: touches, keys and taps
/// of bound controls. Real touches pass straight through and the mouse is a finger. While a match is on (the game
/// wishes the pointer hidden), WASD drives a finger on the joystick and the captured mouse drags a look finger without
/// end; Alt frees the pointer meanwhile.
class InputRouter {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr int kMoveFinger = 1000;
    static constexpr int kLookFinger = 1001;

    void KeyChanged(HostKey key, bool isDown);
    /// Pixels from the bottom left.
    void MouseButton(bool isDown, const Vec2& pixels);
    /// `pixels` where the pointer is now; `moved` by how much, as the device counts while captured.
    void MouseMoved(const Vec2& pixels, const Vec2& moved);
    /// `deviceFinger` is the system's name for the finger.
    void TouchChanged(int64_t deviceFinger, TouchPhase phase, const Vec2& pixels);
    /// Cancels every touch and releases every key and control.
    void FocusLost();
    void FocusGained() { hasFocus = true; }

    /// Reports the sticks and delayed taps for the coming frame on a screen of `screen` pixels; answers whether the
    /// mouse should be captured for it.
    bool BeforeFrame(const Vec2i& screen);
    bool IsCaptured() const { return isCaptured; }

private:
    struct Finger {
        bool isDown = false;
        Vec2 position{0.f};
    };

    static std::optional<Key> GameKey(HostKey key);
    void Tap(Key key, bool isDown);
    void Lift(int fingerId, Finger& finger);

    std::array<bool, size_t(HostKey::Count)> held{};
    std::vector<std::pair<int64_t, int>> touchIds;  ///< System finger to ours, in the order they came down.
    int nextTouchId = 1;
    Finger mouse;
    Finger move;
    Finger look;
    Vec2 moveOrigin{0.f};
    Vec2 lookDrag{0.f};
    bool hasFocus = true;
    bool isCaptured = false;
    std::vector<Key> tappedThisFrame;
    std::vector<Key> delayedReleases;
};

}  // namespace platform::host
