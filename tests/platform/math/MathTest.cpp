/*
 * Pins down the conventions and edge cases of the math helpers: axis directions, the order of
 * turns, angles in degrees, clamping, wrapping, colour parsing and a seeded generator. Several
 * rotations are compared by the angle between them, because different Euler angles can describe
 * the same turn.
 */
#include <gmock/gmock.h>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/math/RandomGenerator.h"

namespace test {
namespace {

using namespace platform;

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST(MathTest, TurnsFollowTheLeftHandedConventions) {
    ExpectNear(Euler(0.f, 90.f, 0.f) * kForward, kRight);                // yaw turns right
    ExpectNear(Euler(30.f, 0.f, 0.f) * kForward, {0.f, -0.5f, 0.866f});  // pitch looks down
    ExpectNear(Euler(0.f, 0.f, 90.f) * kRight, kUp);
    const Vec3 angles{20.f, 30.f, 40.f};
    // In a product the rightmost turn acts first: 40 about forward, then 20 about right, then 30
    // about up.
    const Quat zxy = AngleAxis(30.f, kUp) * AngleAxis(20.f, kRight) * AngleAxis(40.f, kForward);
    EXPECT_NEAR(Angle(Euler(angles), zxy), 0.f, 1e-3f) << "z first, then x, then y";
    ExpectNear(LookRotation({1.f, 0.f, 1.f}) * kForward, Normalize(Vec3(1.f, 0.f, 1.f)));
    // A zero vector has no direction, so the answers are the identity and zero instead of a
    // division by zero.
    EXPECT_EQ(LookRotation(Vec3(0.f)), Quat());
    EXPECT_EQ(Normalize(Vec3(0.f)), Vec3(0.f));
}

TEST(MathTest, ToEulerUndoesEulerWithinAFullTurn) {
    // At a pitch of 90, yaw and roll turn about the same axis, so the angles read back may differ
    // while the turn is the same.
    const Vec3 cases[] = {{0.f, 0.f, 0.f},      {10.f, 20.f, 30.f}, {-10.f, -20.f, -30.f},
                          {80.f, 200.f, 350.f}, {0.f, 359.5f, 0.f}, {90.f, 45.f, 0.f}};
    for (const Vec3& angles : cases) {
        const Vec3 back = ToEuler(Euler(angles));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0.f);
            EXPECT_LT(back[axis], 360.f);
        }
        EXPECT_NEAR(Angle(Euler(back), Euler(angles)), 0.f, 0.05f) << angles.x << " " << angles.y << " " << angles.z;
    }
    ExpectNear(ToEuler(Euler(-10.f, -20.f, -30.f)), {350.f, 340.f, 330.f});
}

TEST(MathTest, ScalarHelpersClampAndWrap) {
    // The factor 2 is clamped to 1 by Lerp, while LerpUnclamped runs on past the end to 20.
    EXPECT_EQ(Lerp(0.f, 10.f, 2.f), 10.f);
    EXPECT_EQ(LerpUnclamped(0.f, 10.f, 2.f), 20.f);
    // Both ends are equal, so the span to divide by is zero; the answer is 0.
    EXPECT_EQ(InverseLerp(2.f, 2.f, 5.f), 0.f);
    EXPECT_FLOAT_EQ(Repeat(-1.f, 360.f), 359.f);
    EXPECT_EQ(Repeat(720.f, 360.f), 0.f);
    // From 350 to 10 the short way crosses 360 and is 20. A half turn is 180 in either direction,
    // never -180.
    EXPECT_FLOAT_EQ(DeltaAngle(350.f, 10.f), 20.f);
    EXPECT_FLOAT_EQ(DeltaAngle(0.f, 180.f), 180.f);
    EXPECT_FLOAT_EQ(DeltaAngle(0.f, -180.f), 180.f);
    EXPECT_FLOAT_EQ(SignedAngle({1.f, 0.f}, {0.f, 1.f}), 90.f);
    EXPECT_TRUE(std::isinf(kInfinity) && !IsFinite(Vec3(kInfinity)));
    EXPECT_EQ(ParseColor("#ff000080")->a, 128.f / 255.f);
    EXPECT_FALSE(ParseColor("ff0000"));
    EXPECT_EQ(Hsv(0.f, 1.f, 1.f), colors::kRed);
}

TEST(MathTest, TheGeneratorIsTheSameEverywhereAndKeepsItsRanges) {
    RandomGenerator generator(1);
    // Fixed values: a change here changes every seeded run.
    EXPECT_EQ(generator.Range(0, 1000000), 822465);
    EXPECT_EQ(generator.Range(0, 1000000), 428519);

    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        // The whole-number range leaves out its upper end, giving 3, 4 or 5; the real range may
        // include both ends.
        const int value = generator.Range(3, 6);
        ASSERT_TRUE(value >= 3 && value < 6);
        sawLow |= value == 3;
        const float real = generator.Range(-1.f, 1.f);
        ASSERT_TRUE(real >= -1.f && real <= 1.f);
        ASSERT_LE(Length(generator.InsideUnitSphere()), 1.f);
    }
    EXPECT_TRUE(sawLow);
    // An empty range answers its lower end.
    EXPECT_EQ(generator.Range(5, 5), 5);
    EXPECT_EQ(generator.Range(2.f, 2.f), 2.f);
}

}  // namespace
}  // namespace test
