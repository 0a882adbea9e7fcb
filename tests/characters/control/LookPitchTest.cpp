/*
 * Checks that ManualMover::PitchOf turns a pivot's local pitch, in degrees with down positive,
 * into a signed look angle with up positive.
 */
#include <gtest/gtest.h>

#include "characters/control/ManualMover.h"
#include "platform/scene/GameObject.h"

namespace test {
namespace {

TEST(LookPitchTest, AHeadPivotsPitchReadsBackAsASignedAngleWithinTheLookLimits) {
    struct Case {
        float pivotPitch;  ///< Degrees, positive down.
        float lookPitch;   ///< Degrees, positive up.
    };
    // A pitch of -20 can also be written as 340, so an unsigned reading would give -340 where 20
    // is expected.
    const Case cases[] = {{-20.f, 20.f}, {-22.f, 22.f}, {30.f, -30.f}, {90.f, -90.f}, {0.f, 0.f}};
    platform::GameObject pivot("Head");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pivotPitch);
        pivot.SetLocalRotation(platform::Euler(c.pivotPitch, 0.f, 0.f));
        EXPECT_NEAR(game::ManualMover::PitchOf(pivot), c.lookPitch, 1e-3f);
    }
}

}  // namespace
}  // namespace test
