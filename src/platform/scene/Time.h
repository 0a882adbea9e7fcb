#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

/// The running application's clocks, in seconds. Game time is real time times the time scale.
class Time {
public:
    /// Game time since the start.
    static float Now();
    /// Game time of this frame, or of this step during a fixed step.
    static float Delta();
    static float RealNow();
    static float RealDelta();
    static int64_t FrameCount();

    static float Scale();
    static void SetScale(float scale);
    /// Game time of one fixed step.
    static float FixedDelta();
    static void SetFixedDelta(float seconds);
};

/// The date and time of day. It starts at `AppOptions::calendarStart` and runs with the frames, or follows the system.
class Calendar {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    /// Moves the clock forward or back, as a person can in the device's settings.
    static void Shift(std::chrono::duration<double> by);
};

}  // namespace platform
