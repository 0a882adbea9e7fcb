#pragma once

#include <string>

namespace platform {
class Text;
}

namespace game {

/// The last seconds of a clock: red, with a pulse and a tick at each new second; white before them.
class OverTimePulse {
public:
    /// Below this many seconds left the clock turns red and pulses.
    static constexpr float kSeconds = 5.f;

    /// Sets `text` on `clock`, pulsing when it changes within the last seconds.
    static void Show(platform::Text& clock, std::string text, float secondsLeft);
};

}  // namespace game
