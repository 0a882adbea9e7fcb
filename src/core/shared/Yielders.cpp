#include "core/shared/Yielders.h"

#include <cfenv>
#include <cmath>
#include <map>

#include "platform/scene/Application.h"

namespace game {

namespace {

constexpr double kStepsPerSecond = 100.0;

/// By duration in hundredths of a second, in key order.
struct Waits {
    std::map<int64_t, platform::Wait> bySteps;
};

}  // namespace

const platform::Wait& Yielders::Get(float seconds) {
    // The default rounding mode sends halves to the even neighbour: 0.125 s waits 0.12 s.
    const auto steps = int64_t(std::nearbyint(double(seconds) * kStepsPerSecond));
    auto& waits = platform::AppState<Waits>().bySteps;
    auto found = waits.find(steps);
    if (found == waits.end()) {
        found = waits.emplace(steps, platform::WaitSeconds(float(double(steps) / kStepsPerSecond))).first;
    }
    return found->second;
}

}  // namespace game
