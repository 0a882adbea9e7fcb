/*
 * Sorts its own copy of the measures, then reads the median and the top share by rank.
 */
#include "playtest/Spread.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace playtest {

namespace {

constexpr double kTopShare = 0.99;

}  // namespace

Spread Spread::Of(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    // A rank counted from 1: 250 values give ceil(247.5) = 248, which is read at index 247.
    const size_t topRank = std::clamp<size_t>(size_t(std::ceil(kTopShare * double(values.size()))), 1, values.size());
    return {.mean = std::accumulate(values.begin(), values.end(), 0.0) / double(values.size()),
            .median = values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0,
            .p99 = values[topRank - 1]};
}

}  // namespace playtest
