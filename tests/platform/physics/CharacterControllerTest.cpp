/*
 * Drives a capsule-shaped character controller against boxes and balls and checks where it ends
 * up, what it reports and what it ignores. The fixture lays a floor with its top at y = 0 and a
 * walker whose feet are at its object's position, so heights in the tests read as feet heights.
 * Most tests move it through Walk, which runs a frame first and the controller's own move after
 * it. Positions are compared with values worked out from box faces and the capsule's radius.
 */
#include <gmock/gmock.h>

#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Time.h"

namespace {

using namespace platform;

constexpr float kRadius = 0.5f;
constexpr float kHeight = 2.f;
constexpr float kJumpSpeed = 15.f;  ///< Units per second, dying out at 20 per second, as the player's jump does.
constexpr float kJumpFade = 20.f;

/// Remembers what its controller ran into.
class HitLog : public Component, public ControllerHitListener {
public:
    std::vector<std::string> names;
    Vec3 wallNormal;

    // May be called for the floor as well as for the wall in one move, so the normal is kept for
    // the wall alone. Otherwise a later floor hit would overwrite it.
    void OnControllerColliderHit(const ControllerHit& hit) override {
        names.push_back(hit.collider.Node().name);
        if (hit.collider.Node().name == "wall") wallNormal = hit.normal;
    }
};

class ControllerTest : public test::PhysicsTest {
protected:
    // The floor is 1 thick around y = -0.5, which puts its top at 0. The capsule's centre sits 1
    // above the object, half of its height of 2, so a grounded walker has y near 0 and its head
    // near 2.
    ControllerTest() {
        Box({0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f}).name = "floor";
        walker = &GameObject::Create("walker").Add<CharacterController>(kRadius, kHeight, Vec3(0.f, 1.f, 0.f));
    }

    GameObject& Body() const { return walker->Node(); }

    /// Walks for a number of frames, jumping at the start as the player does: pushed up directly, outside the move.
    /// `highest` notes where the controller stood after each of its moves.
    void Walk(const Vec3& velocity, int frames, bool jump = false) {
        // Starts at zero in every call, so a jump does not carry over from one Walk to the next.
        float jumpSpeed = 0.f;
        for (int i = 0; i < frames; ++i) {
            Step();
            walker->SimpleMove(velocity);
            // Noted before the jump's push below. The push ignores obstacles and may lift the
            // capsule into a ceiling, and the next move has to bring it back out.
            highest = std::max(highest, Body().Position().y);
            // Grounding is known only after a move, so it is asked after the first one. A walker
            // in the air does not jump even when told to.
            if (jump && i == 0 && walker->IsGrounded()) jumpSpeed = kJumpSpeed;
            jumpSpeed = std::max(0.f, jumpSpeed - kJumpFade * Time::Delta());
            Body().SetPosition(Body().Position() + kUp * (jumpSpeed * Time::Delta()));
        }
    }

    CharacterController* walker = nullptr;
    float highest = -kInfinity;
};

TEST_F(ControllerTest, FallsUntilGroundedAndStaysThere) {
    Body().SetPosition({0.f, 3.f, 0.f});
    Walk({}, 1);
    EXPECT_FALSE(walker->IsGrounded());
    Walk({}, 120);
    EXPECT_TRUE(walker->IsGrounded());
    EXPECT_NEAR(Body().Position().y, 0.f, walker->SkinWidth() + 1e-3f);
    // The second check compares with the height actually reached, not with 0, so a slow creep or
    // jitter shows even within the skin's tolerance.
    const float rested = Body().Position().y;
    Walk({}, 30);
    EXPECT_TRUE(walker->IsGrounded());
    EXPECT_NEAR(Body().Position().y, rested, 1e-4f);
}

TEST_F(ControllerTest, SlidesAlongAWallAndTellsWhatItHit) {
    auto& log = Body().Add<HitLog>();
    Box({2.f, 1.f, 0.f}, {1.f, 4.f, 40.f}).name = "wall";
    Walk({}, 10);
    // The wall's near face is at 2 - 0.5 = 1.5, so the centre must stop at about 1.5 - 0.5 = 1. At
    // 4 units per second that takes a quarter of a second. Along z nothing blocks, and ending
    // beyond 3 of the possible 4 shows that the wall does not hold it back sideways.
    Walk({4.f, 0.f, 4.f}, 60);  // a second, half of it into the wall
    EXPECT_LT(Body().Position().x, 1.5f - kRadius + 1e-3f);
    EXPECT_GT(Body().Position().x, 1.5f - kRadius - 0.05f);
    EXPECT_GT(Body().Position().z, 3.f);
    EXPECT_TRUE(Has(walker->Flags(), CollisionFlags::Sides));
    EXPECT_THAT(log.names, ::testing::Contains("wall"));
    // The normal points out of the wall towards the controller, which stands on its negative x
    // side.
    EXPECT_NEAR(log.wallNormal.x, -1.f, 0.05f);
}

TEST_F(ControllerTest, JumpStopsUnderACeiling) {
    constexpr float kCeilingBottom = 2.5f;
    // Centred 0.05 above its lower face because it is 0.1 thick. It leaves the head 0.5 of room,
    // and spans 3 to either side, so a walk of one unit stays under it.
    Box({0.f, kCeilingBottom + 0.05f, 0.f}, {6.f, 0.1f, 6.f}).name = "ceiling";
    Walk({}, 10);
    Walk({1.f, 0.f, 0.f}, 60, true);
    // A free jump would rise about five units and leave through the ceiling.
    EXPECT_LT(highest + kHeight, kCeilingBottom + 1e-3f);
    // The head must also come close to the ceiling. Without this check a jump that never started
    // would pass.
    EXPECT_GT(highest + kHeight, kCeilingBottom - 0.1f);
    EXPECT_NEAR(Body().Position().y, 0.f, 0.05f);
}

TEST_F(ControllerTest, PressedIntoACornerItStaysInsideAndStill) {
    Box({2.f, 1.f, 0.f}, {1.f, 4.f, 10.f});
    Box({0.f, 1.f, 2.f}, {10.f, 4.f, 1.f});
    Box({0.f, 2.55f, 0.f}, {3.f, 0.1f, 3.f});  // a low ceiling over the corner, too
    Walk({}, 10);
    // Every round pushes the capsule up into the ceiling while both walls hold it, the combination
    // most likely to squeeze it through one of them.
    for (int round = 0; round < 4; ++round) Walk({6.f, 0.f, 6.f}, 30, true);
    const Vec3 settled = Body().Position();
    EXPECT_LT(settled.x, 1.5f - kRadius + 1e-3f);
    EXPECT_LT(settled.z, 1.5f - kRadius + 1e-3f);
    // Pressing on without a jump must not shift it, so the corrections from the two walls may not
    // push it back and forth.
    Walk({6.f, 0.f, 6.f}, 30);
    EXPECT_LT(Distance(Body().Position(), settled), 1e-3f);
    EXPECT_NEAR(Body().Position().y, 0.f, 0.05f);
}

TEST_F(ControllerTest, ClimbsStepsUpToItsOffsetAndNoHigher) {
    struct Case {
        float stepHeight;
        bool climbs;
    };
    // The fixture sets no step offset, so the two heights bracket the default: 0.2 must be climbed
    // and 0.6 must block. The step covers z from 1.5 to 2.5, so a blocked walker stops near z = 1.
    for (const Case& c : {Case{0.2f, true}, Case{0.6f, false}}) {
        auto& step = Box({0.f, c.stepHeight / 2.f, 2.f}, {4.f, c.stepHeight, 1.f});
        Body().SetPosition({});
        Walk({}, 5);
        Walk({0.f, 0.f, 3.f}, 60);
        if (c.climbs) {
            EXPECT_GT(Body().Position().z, 2.f);
            EXPECT_NEAR(Body().Position().y, c.stepHeight, 0.05f);
        } else {
            EXPECT_LT(Body().Position().z, 1.5f - kRadius + 1e-3f);
        }
        // The next case builds its step in the same place, so this one is removed and a frame run
        // first.
        Destroy(step);
        Step();
    }
}

TEST_F(ControllerTest, BodiesLandOnItWithoutPushingIt) {
    auto& ball = Ball({0.f, 4.f, 0.f}, 0.3f);
    ball.Add<Rigidbody>();
    for (int i = 0; i < 120; ++i) {
        Step();
        walker->SimpleMove({});
    }
    // The ball drops exactly onto the middle of the head. Had it passed through the walker, it
    // would lie on the floor with its centre at about 0.3.
    EXPECT_GT(ball.Position().y, kHeight);
    EXPECT_NEAR(Body().Position().x, 0.f, 1e-4f);
    EXPECT_NEAR(Body().Position().y, 0.f, 0.05f);
}

TEST_F(ControllerTest, LayerMatrixLetsItAndBodiesPassWhatTheirLayersIgnore) {
    constexpr int kGhostLayer = 9;
    // Walker and floor stay on layer 0, so one entry in the matrix lets the walker through the
    // blocker and the ball through the floor.
    Physics::SetLayersCollide(kGhostLayer, 0, false);
    auto& blocker = Box({0.f, 1.f, 2.f}, {4.f, 4.f, 0.5f}, kGhostLayer);
    auto& ball = Ball({5.f, 3.f, 0.f}, 0.3f, kGhostLayer);
    ball.Add<Rigidbody>();

    Walk({}, 5);
    Walk({0.f, 0.f, 3.f}, 60);
    EXPECT_GT(Body().Position().z, 2.5f);
    EXPECT_LT(ball.Position().y, -1.f);  // through the floor
    // Rays still see the blocker: the matrix concerns what meets, not what is seen.
    EXPECT_TRUE(Physics::Raycast({0.f, 1.f, 0.f}, kForward, 5.f));

    blocker.SetLayer(0);  // as a blocker that closes during a countdown
    Walk({0.f, 0.f, -3.f}, 60);
    // The blocker's far face is at 2 + 0.25 = 2.25. The walker stands beyond it when the layer
    // changes, and on its way back must stop at 2.25 + 0.5 = 2.75.
    EXPECT_GT(Body().Position().z, 2.25f + kRadius - 1e-3f);
}

TEST_F(ControllerTest, DirectMoveFarAwayIsATeleport) {
    Box({0.f, 1.f, 3.f}, {10.f, 4.f, 1.f});
    Walk({}, 5);
    // Sets the object beyond the wall, which covers z from 2.5 to 3.5. If the next move swept from
    // the old place instead, the walker would be caught near z = 2.
    Body().SetPosition({0.f, 0.f, 6.f});
    Walk({}, 5);
    EXPECT_NEAR(Body().Position().z, 6.f, 1e-3f);
}

}  // namespace
