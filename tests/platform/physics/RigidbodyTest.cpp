/*
 * Checks how bodies move under gravity, pushes, explosions and joints, and that their objects
 * follow them. Tests set up bodies, let time run, then read positions and velocities back. Where a
 * push changes the speed directly the result is read without a step, while pushes spread over time
 * need one. Tables of cases reuse the same place, so each body is destroyed and a frame run before
 * the next one is made.
 */
#include <gmock/gmock.h>

#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace platform;
using test::PhysicsTest;

TEST_F(PhysicsTest, BodyFallsOntoTheFloorAndDrivesItsObject) {
    Box({0.f, -0.5f, 0.f}, {10.f, 1.f, 10.f});
    auto& crate = Box({0.f, 3.f, 0.f}, kOne);
    auto& body = crate.Add<Rigidbody>();
    auto& floating = Box({3.f, 3.f, 0.f}, kOne).Add<Rigidbody>();
    // Two ways to stay up are compared with the falling crate: a body without gravity, and a
    // kinematic one, which forces do not move.
    floating.SetUseGravity(false);
    auto& held = Box({-3.f, 3.f, 0.f}, kOne).Add<Rigidbody>();
    held.SetKinematic(true);

    StepSeconds(0.3f);
    EXPECT_LT(crate.Position().y, 3.f - 0.3f);
    EXPECT_LT(body.Velocity().y, -2.f);
    StepSeconds(3.f);
    // The crate is 1 high and the floor's top is at 0, so its centre rests at 0.5.
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(floating.Node().Position().y, 3.f);
    EXPECT_FLOAT_EQ(held.Node().Position().y, 3.f);
    // The ground under it stops a ray at the crate's top, where the object now is.
    EXPECT_NEAR(Physics::Raycast({0.f, 5.f, 0.f}, -kUp)->point.y, 1.f, 0.05f);
}

TEST_F(PhysicsTest, PushesFollowTheirModes) {
    struct Case {
        ForceMode mode;
        float push;
        float expectedSpeed;  ///< Of a body of 2 kg after one step of 0.02 s.
    };
    // Only an impulse and a force are divided by the mass, and only a force and an acceleration
    // are multiplied by the step: 3 / 2 = 1.5, 100 * 0.02 / 2 = 1 and 100 * 0.02 = 2. A velocity
    // change is taken as it is.
    for (const Case& c : {Case{ForceMode::VelocityChange, 3.f, 3.f}, Case{ForceMode::Impulse, 3.f, 1.5f},
                          Case{ForceMode::Force, 100.f, 1.f}, Case{ForceMode::Acceleration, 100.f, 2.f}}) {
        auto& body = Ball({}, 0.5f).Add<Rigidbody>();
        body.SetMass(2.f);
        body.SetUseGravity(false);
        // Drag would take away part of the speed within the step and blur the expected numbers.
        body.SetDrag(0.f);
        body.AddForce(kRight * c.push, c.mode);
        Step(2);  // one fixed step
        EXPECT_NEAR(body.Velocity().x, c.expectedSpeed, 1e-3f) << "mode " << int(c.mode);
        Destroy(body.Node());
        Step();
    }
}

TEST_F(PhysicsTest, ExplosionPushesAwayFromItsCenterWithinItsRadius) {
    const Vec3 center{0.f, 0.f, 0.f};
    struct Case {
        Vec3 position;
        float upwards;
        Vec3 direction;  ///< Of the speed it gets; zero for none.
    };
    // The upward value lowers the point that the push comes from. With 4, a body at (4, 0, 0) is
    // pushed as if from (0, -4, 0), which gives the diagonal. The last body is 12 away, beyond the
    // radius of 10, and gets nothing.
    for (const Case& c :
         {Case{{4.f, 0.f, 0.f}, 0.f, kRight}, Case{{0.f, 0.f, -4.f}, 0.f, -kForward}, Case{{0.f, 4.f, 0.f}, 0.f, kUp},
          Case{{4.f, 0.f, 0.f}, 4.f, Normalize(Vec3(1.f, 1.f, 0.f))}, Case{{12.f, 0.f, 0.f}, 0.f, Vec3()}}) {
        auto& body = Ball(c.position, 0.5f).Add<Rigidbody>();
        body.SetUseGravity(false);
        body.AddExplosionForce(50.f, center, 10.f, c.upwards, ForceMode::VelocityChange);
        const Vec3 velocity = body.Velocity();
        // A zero vector has no direction to normalize, so this case is compared directly.
        if (c.direction == Vec3()) {
            EXPECT_EQ(velocity, Vec3());
        } else {
            EXPECT_GT(dot(Normalize(velocity), c.direction), 0.999f) << velocity.x << " " << velocity.y;
            // The strength falls evenly to zero at the radius: at a distance of 4 it is 50 * (1 -
            // 4 / 10) = 30. The distance is measured from the true centre, even when the direction
            // comes from the lowered one.
            EXPECT_NEAR(Length(velocity), 50.f * (1.f - Distance(c.position, center) / 10.f), 1e-3f);
        }
        Destroy(body.Node());
        Step();
    }
}

TEST_F(PhysicsTest, RestingBodySleepsUntilPushed) {
    Box({0.f, -0.5f, 0.f}, {10.f, 1.f, 10.f});
    auto& body = Box({0.f, 0.5f, 0.f}, kOne).Add<Rigidbody>();
    StepSeconds(4.f);
    EXPECT_TRUE(body.IsSleeping());
    body.AddForce(kUp * 5.f, ForceMode::VelocityChange);
    // The push must wake the body at once, before the next step. A body left asleep would not
    // move.
    EXPECT_FALSE(body.IsSleeping());
    StepSeconds(0.1f);
    EXPECT_GT(body.Node().Position().y, 0.6f);
}

TEST_F(PhysicsTest, RagdollJointHoldsTheLimbToItsParent) {
    auto& hip = Box({0.f, 5.f, 0.f}, {0.4f, 0.4f, 0.4f});
    hip.Add<Rigidbody>().SetKinematic(true);
    auto& thigh = hip.CreateChild("thigh", {0.f, -0.7f, 0.f});
    thigh.Add<CapsuleCollider>(0.1f, 1.f);
    thigh.Add<Rigidbody>();
    auto& joint = thigh.Add<Joint>();
    joint.connectedBody = hip.Get<Rigidbody>();
    // The thigh's centre is at 5 - 0.7 = 4.3, and the anchor 0.5 above it puts the shared point at
    // 4.8, the underside of the hip.
    joint.anchor = {0.f, 0.5f, 0.f};
    joint.axis = -kUp;
    auto& loose = Ball({3.f, 5.f, 0.f}, 0.1f);
    loose.Add<Rigidbody>();

    // A sideways push makes the limb swing, so the joint has to hold against more than the limb's
    // weight.
    thigh.Require<Rigidbody>().AddForce({4.f, 0.f, 2.f}, ForceMode::VelocityChange);
    StepSeconds(2.f);
    // The shared point stays where the hip holds it, while a free body falls away.
    EXPECT_LT(Distance(thigh.TransformPoint(joint.anchor), Vec3(0.f, 4.8f, 0.f)), 0.05f);
    // The limb still hangs below the shared point rather than having swung over it.
    EXPECT_LT(thigh.Position().y, 4.8f);
    EXPECT_LT(loose.Position().y, 0.f);
}

}  // namespace
