/*
 * Checks the easing curves by value: all listed ones at their ends and beyond, many at a known
 * point, and the back and elastic ones for overshoot.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace platform {
namespace {

// Written out by hand, so an ease added to the enum is checked at its ends only once it is listed
// here too.
constexpr Ease kAllEases[] = {
    Ease::Linear,     Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InCirc,     Ease::OutCirc,
    Ease::InOutCirc,  Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::OutElastic, Ease::OutBounce,
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(int(ease));
        // Exact equality, not nearness: a tween must finish on its target value and not just
        // beside it.
        EXPECT_EQ(Eased(ease, 0.f), 0.f);
        EXPECT_EQ(Eased(ease, 1.f), 1.f);
        // Outside the tween's time the ends hold, as a delay or an overrun must not show a stray value.
        EXPECT_EQ(Eased(ease, -0.5f), 0.f);
        EXPECT_EQ(Eased(ease, 1.5f), 1.f);
    }
}

TEST(EaseTest, CurvesHaveTheirShapes) {
    // The expected values follow from the formulas. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125,
    // and InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2.
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.5f, 0.5f},     {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},   {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},         {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.ease));
        EXPECT_NEAR(Eased(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, BackAndElasticEasesLeaveTheRangeOnTheirSide) {
    float lowest = 0.f, highest = 0.f;
    // Adding 0.01 again and again gathers rounding errors, so the last step may miss 1. That does
    // no harm here, as the overshoot lies inside the range.
    for (float t = 0.f; t <= 1.f; t += 0.01f) {
        lowest = std::min(lowest, Eased(Ease::InBack, t));
        highest = std::max({highest, Eased(Ease::OutBack, t), Eased(Ease::OutElastic, t)});
        // OutBack is InBack mirrored in time and in value, so the dip below 0 at the start of one
        // is the rise above 1 at the end of the other.
        EXPECT_NEAR(Eased(Ease::OutBack, t), 1.f - Eased(Ease::InBack, 1.f - t), 1e-5f);
    }
    EXPECT_LT(lowest, -0.05f);
    EXPECT_GT(highest, 1.05f);
}

}  // namespace
}  // namespace platform
