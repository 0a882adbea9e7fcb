#include <gtest/gtest.h>

#include "core/level/LevelDifficulty.h"

namespace {

// 10 s at level 1, 2 s more per level, never above 20 s.
TEST(LevelDifficulty, GrowsPerLevelFromTheFirstAndStopsAtTheCap) {
    const game::LevelDifficulty::LevelStats stats{10.f, 2.f, 20.f};
    const std::pair<int, float> cases[] = {{-3, 10.f}, {0, 10.f}, {1, 10.f}, {2, 12.f},
                                           {5, 18.f},  {6, 20.f}, {7, 20.f}, {100, 20.f}};
    for (const auto& [level, expected] : cases) {
        SCOPED_TRACE(level);
        EXPECT_FLOAT_EQ(stats.GetValue(level), expected);
    }
    // The cap holds from the first level on, also for a value that starts above it.
    const game::LevelDifficulty::LevelStats falling{30.f, -4.f, 20.f};
    EXPECT_FLOAT_EQ(falling.GetValue(1), 20.f);
    EXPECT_FLOAT_EQ(falling.GetValue(4), 18.f);
}

}  // namespace
