#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "playtest/Spread.h"

namespace test {
namespace {

std::vector<double> OneTo(int count) {
    std::vector<double> values(static_cast<size_t>(count));
    std::iota(values.begin(), values.end(), 1.0);
    return values;
}

// The 99th percentile is the value at rank ceil(0.99 n), so a hundred measures give their 99th and a few give their
// largest; the median of an even count is the mean of the middle two, in any order given.
TEST(SpreadTest, MeanMedianAndTopPercentile) {
    struct Case {
        std::vector<double> values;
        double mean;
        double median;
        double p99;
    };
    for (const Case& c : {Case{{}, 0.0, 0.0, 0.0}, Case{{5.0}, 5.0, 5.0, 5.0}, Case{{3.0, 1.0, 8.0}, 4.0, 3.0, 8.0},
                          Case{{4.0, 1.0, 3.0, 2.0}, 2.5, 2.5, 4.0}, Case{OneTo(100), 50.5, 50.5, 99.0},
                          Case{OneTo(101), 51.0, 51.0, 100.0}, Case{OneTo(200), 100.5, 100.5, 198.0}}) {
        const playtest::Spread spread = playtest::Spread::Of(c.values);
        EXPECT_DOUBLE_EQ(spread.mean, c.mean) << c.values.size() << " values";
        EXPECT_DOUBLE_EQ(spread.median, c.median) << c.values.size() << " values";
        EXPECT_DOUBLE_EQ(spread.p99, c.p99) << c.values.size() << " values";
    }
}

}  // namespace
}  // namespace test
