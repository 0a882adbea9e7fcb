/*
 * Answers time queries from the running application's `Clocks`, writing only the scale, the fixed
 * step and the calendar shift.
 */
#include "platform/scene/Time.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/Application.h"
#include "platform/scene/detail/Clocks.h"

namespace platform {

namespace {
Clocks& TheClocks() {
    return AppState<Clocks>();
}
}  // namespace

float Time::Now() {
    return float(TheClocks().now);
}

// During a fixed step this is the step's length, so code that multiplies by it works unchanged in
// either kind of update.
float Time::Delta() {
    const Clocks& clocks = TheClocks();
    return clocks.isInFixedStep ? clocks.fixedDelta : clocks.delta;
}

float Time::RealNow() {
    return float(TheClocks().realNow);
}

float Time::RealDelta() {
    return TheClocks().realDelta;
}

int64_t Time::FrameCount() {
    return TheClocks().frameCount;
}

float Time::Scale() {
    return TheClocks().scale;
}

void Time::SetScale(float scale) {
    TheClocks().scale = std::max(scale, 0.f);
}

float Time::FixedDelta() {
    return TheClocks().fixedDelta;
}

void Time::SetFixedDelta(float seconds) {
    // The negated comparison refuses NaN along with zero and negative lengths.
    if (!(seconds > 0.f)) throw std::invalid_argument("a fixed step must last some time");
    TheClocks().fixedDelta = seconds;
}

// With a start of 12:00, 90 seconds of `calendarRun` and a shift of 3600 seconds, this gives
// 13:01:30. Without an application it is the system time, with no shift.
Calendar::TimePoint Calendar::Now() {
    if (!Application::Exists()) return std::chrono::system_clock::now();
    const Clocks& clocks = TheClocks();
    const auto& start = Application::Current().Options().calendarStart;
    const auto base = start
                          ? *start + std::chrono::duration_cast<std::chrono::system_clock::duration>(clocks.calendarRun)
                          : std::chrono::system_clock::now();
    return base + std::chrono::duration_cast<std::chrono::system_clock::duration>(clocks.calendarShift);
}

void Calendar::Shift(std::chrono::duration<double> by) {
    TheClocks().calendarShift += by;
}

}  // namespace platform
