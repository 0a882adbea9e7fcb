#include <memory>

#include <gtest/gtest.h>

#include "characters/control/ManualMover.h"
#include "characters/control/PlayerController.h"
#include "core/camera/RigWorld.h"
#include "core/input/RotationJoystick.h"
#include "core/input/TouchButton.h"
#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/SpriteImage.h"

namespace test {
namespace {

using game::ManualMover;
using platform::InputFeed;
using platform::TouchPhase;
using platform::Vec2;
using platform::Vec3;

/// Steps the mover inside the frame, where the buttons' presses are seen.
class MoverDriver : public platform::Component {
public:
    ManualMover* mover = nullptr;

private:
    void Update() override {
        if (mover) mover->Move();
    }
};

/// A floor at height 0, the look area over the right half of a 1920x1080 screen, and a jump button off the panel.
class ManualMoverTest : public RigWorld {
protected:
    ManualMoverTest() {
        InputFeed::SetScreenSize({1920, 1080});
        Block({0.f, -1.f, 0.f}, {40.f, 1.f, 40.f});
        auto& canvas = platform::GameObject::Create("Canvas").Add<platform::Canvas>();
        auto& lookRect = canvas.Node().CreateChild("Look").Add<platform::RectTransform>();
        lookRect.SetAnchors({0.5f, 0.f}, {1.f, 1.f});
        lookRect.Node().Add<platform::SpriteImage>();
        lookRect.Node().Add<game::RotationJoystick>();
        auto& panelObject = platform::GameObject::Create("Panel");
        panelObject.SetActive(false);
        auto& panel = panelObject.Add<game::PlayerController>();
        jump = &platform::GameObject::Create("Jump").Add<game::TouchButton>();
        panel.JumpButton = jump;
        panelObject.SetActive(true);
        driver = &platform::GameObject::Create("Driver").Add<MoverDriver>();
        Step();
    }

    /// A look finger dragged by `pixels` in one frame.
    void Look(const Vec2& pixels) {
        InputFeed::ReportTouch(1, TouchPhase::Began, {1400.f, 540.f});
        Step();
        InputFeed::ReportTouch(1, TouchPhase::Moved, Vec2(1400.f, 540.f) + pixels);
        Step();
        InputFeed::ReportTouch(1, TouchPhase::Ended, Vec2(1400.f, 540.f) + pixels);
        Step();
    }

    game::TouchButton* jump = nullptr;
    MoverDriver* driver = nullptr;
};

TEST_F(ManualMoverTest, ANewMoverReadsTheHeadsPitchAsASignedAngle) {
    struct Case {
        float pivotPitch;  ///< Degrees, positive down.
        float rotationY;   ///< Degrees, positive up.
    };
    const Case cases[] = {{-20.f, 20.f}, {30.f, -30.f}, {0.f, 0.f}};
    game::Character& body = Body(game::Role::Human);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pivotPitch);
        body.GetPerspectiveCamera()->Node().SetLocalRotation(platform::Euler(c.pivotPitch, 0.f, 0.f));
        const ManualMover mover(body);  // as a role change builds it
        EXPECT_NEAR(mover.RotationY(), c.rotationY, 1e-3f);
    }
}

TEST_F(ManualMoverTest, TheLookStopsAtThePitchLimitsAndTheYawKeepsItsSign) {
    game::Character& body = Body(game::Role::Human);
    auto mover = std::make_unique<ManualMover>(body);
    driver->mover = mover.get();
    // 1% of the screen's height is 3.6 degrees of pitch; 1% of its width 50 degrees of yaw.
    Look({0.f, 540.f});
    EXPECT_FLOAT_EQ(mover->RotationY(), 22.f);
    Look({0.f, -1080.f});
    EXPECT_FLOAT_EQ(mover->RotationY(), -90.f);
    Look({-3.84f, 0.f});
    EXPECT_NEAR(mover->RotationX(), -10.f, 1e-3f);
    StepSeconds(1.f);
    // The body turns to the heading: -10 degrees is 350.
    EXPECT_NEAR(platform::DeltaAngle(body.Node().EulerAngles().y, 350.f), 0.f, 0.1f);
    EXPECT_NEAR(platform::DeltaAngle(body.GetPerspectiveCamera()->Node().LocalEulerAngles().x, 90.f), 0.f, 0.1f)
        << "the head looks all the way down";
    driver->mover = nullptr;
}

TEST_F(ManualMoverTest, AJumpUnderACeilingStopsThereAndComesBackDown) {
    game::Character& body = Body(game::Role::Human);
    auto mover = std::make_unique<ManualMover>(body);
    driver->mover = mover.get();
    StepSeconds(0.5f);  // settles on the floor
    ASSERT_TRUE(body.GetCharacterController()->IsGrounded());
    Block({0.f, 2.6f, 0.f}, {10.f, 1.f, 10.f});  // 0.6 units above the capsule's top, centred over it

    jump->OnPointerDown(1);
    float highest = 0.f;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        if (frame == 5) {
            jump->OnPointerUp(1);
            jump->OnPointerDown(1);  // pressed again in the air: nothing changes
        }
        highest = std::max(highest, body.Node().Position().y);
    }
    jump->OnPointerUp(1);
    EXPECT_GT(highest, 0.3f) << "it jumped";
    EXPECT_LE(highest, 0.6f + 1e-3f) << "never into the ceiling";
    EXPECT_NEAR(body.Node().Position().y, 0.f, 0.05f);
    EXPECT_TRUE(body.GetCharacterController()->IsGrounded());
    driver->mover = nullptr;
}

}  // namespace
}  // namespace test
