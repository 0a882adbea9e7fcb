#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

/// The running application's clocks, which the frame loop advances.
struct Clocks {
    double now = 0.;      ///< Game seconds.
    double realNow = 0.;  ///< Real seconds, without the time spent held.
    float delta = 0.f;
    float realDelta = 0.f;
    int64_t frameCount = 0;
    float scale = 1.f;
    float fixedDelta = 0.02f;
    bool isInFixedStep = false;
    double fixedBacklog = 0.;                         ///< Game seconds that no fixed step has covered yet.
    std::chrono::duration<double> calendarRun{0.};    ///< Real time of all frames, held ones too.
    std::chrono::duration<double> calendarShift{0.};  ///< What `Calendar::Shift` added.
};

}  // namespace platform
