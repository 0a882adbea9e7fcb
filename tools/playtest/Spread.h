#pragma once

#include <vector>

namespace playtest {

/// How a run's measures spread: their mean, their middle and the one that 99 in a hundred do not pass.
struct Spread {
    double mean = 0.0;
    /// The middle measure, or the mean of the two middle ones.
    double median = 0.0;
    /// The smallest measure that at least 99 in a hundred are at or below.
    double p99 = 0.0;

    /// The spread of `values`, in their own unit; all 0 for none.
    static Spread Of(std::vector<double> values);
};

}  // namespace playtest
