/*
 * Checks the benchmark in two parts: how it scales a level's cast to a requested size, and what a
 * short real run reports. The run uses a driver with a temporary data folder, then compares the
 * summary with itself and with the driver's state after the match.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "playtest/Bench.h"
#include "playtest/Driver.h"
#include "support/TempFolder.h"

namespace test {
namespace {

using game::CharacterProperty;
using game::Role;
using nlohmann::ordered_json;

std::vector<int> Amounts(const std::vector<CharacterProperty>& cast) {
    std::vector<int> amounts;
    for (const CharacterProperty& entry : cast) amounts.push_back(entry.Amount());
    return amounts;
}

// Each role keeps its share, whole characters going to the larger remainders and, on a tie, to the earlier role.
TEST(BenchTest, ScaledCastKeepsEachRolesShare) {
    struct Case {
        std::vector<int> amounts;
        int total;
        std::vector<int> scaled;
    };
    // For {3, 5} scaled to 12 the shares are 4.5 and 7.5: whole parts 4 and 7 leave one over, and
    // the tie gives it to the first role. For {1, 4} scaled to 3 they are 0.6 and 2.4, so the
    // spare one goes to the first by its larger remainder.
    const std::vector<Case> cases{
        {{3, 5}, 12, {5, 7}},      {{3, 5}, 96, {36, 60}}, {{3, 5}, 8, {3, 5}},
        {{2, 1, 1}, 6, {3, 2, 1}}, {{1, 4}, 3, {1, 2}},    {{6}, 2, {2}},
    };
    for (const Case& each : cases) {
        std::vector<CharacterProperty> cast;
        // Neighbouring entries get different roles, so that the role check below notices a swapped
        // order.
        for (size_t i = 0; i < each.amounts.size(); ++i)
            cast.emplace_back(i % 2 == 0 ? Role::NextBot : Role::Gunner, each.amounts[i]);
        const std::vector<CharacterProperty> scaled = playtest::Bench::ScaledCast(cast, each.total);
        EXPECT_EQ(Amounts(scaled), each.scaled) << each.total;
        for (size_t i = 0; i < scaled.size(); ++i) EXPECT_EQ(scaled[i].GetRole(), cast[i].GetRole());
    }
    // An empty cast has no shares to scale, so it is refused with an exception.
    EXPECT_THROW(playtest::Bench::ScaledCast(std::vector<CharacterProperty>{}, 4), std::invalid_argument);
}

// A short run with a picture plays the benched level with the cast asked for, and reports every figure.
TEST(BenchTest, ReportsEveryFigureOfAMatchWithTheCastAskedFor) {
    TempFolder data;
    // The same options go to the build list and to the bench, so that both describe one run.
    const playtest::BenchOptions options{.cast = 4, .frames = 30};
    playtest::Driver driver({.dataFolder = data.Path(),
                             .screenSize = {320, 180},
                             .drawsPicture = true,
                             .buildList = playtest::Bench::BuildList(options)});
    playtest::Bench bench(driver, options);
    std::ostringstream progress;
    const ordered_json summary = bench.Run(progress);

    // Checked first and fatally, since the figures mean nothing after a failed run.
    ASSERT_FALSE(bench.Failure()) << *bench.Failure();
    EXPECT_EQ(summary["frames"], 30);
    EXPECT_EQ(summary["cast"], 4);
    // Timings differ by machine, so only signs and order are tested, not values.
    for (const char* spread : {"logicMs", "frameMs"}) {
        const ordered_json& figures = summary[spread];
        ASSERT_TRUE(figures.is_object()) << spread;
        EXPECT_GT(figures["median"].get<double>(), 0.0) << spread;
        EXPECT_GE(figures["p99"].get<double>(), figures["median"].get<double>()) << spread;
        EXPECT_GT(figures["mean"].get<double>(), 0.0) << spread;
    }
    EXPECT_GE(summary["frameMs"]["median"].get<double>(), summary["logicMs"]["median"].get<double>());
    for (const char* figure : {"loadMs", "firstFrameMs", "drawCalls", "rssMb"}) {
        EXPECT_GT(summary[figure].get<double>(), 0.0) << figure;
    }
    const ordered_json state = driver.State();
    EXPECT_EQ(state["characters"].size(), 4u) << state.dump();
    int killers = 0;
    // Each comparison adds 1 for a body that is not human. Two killers in eight, scaled to a cast
    // of four, leave 2 * 4 / 8 = 1.
    for (const ordered_json& body : state["characters"]) killers += body["human"] == false;
    EXPECT_EQ(killers, 1) << "two of the level's eight are killers";
}

}  // namespace
}  // namespace test
