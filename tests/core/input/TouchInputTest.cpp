/*
 * Plays touches on a screen that holds a look area with a button on top of it, and checks which
 * finger each of them follows. Touches run the frame's updates themselves, so a poller component
 * sees the button's one-frame changes as they pass. The look area adds up its owner's movement
 * until it is read, which makes the order and number of readings part of each test. The last test
 * reads the same look area, and a stick, through the static input facade.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/input/InputManager.h"
#include "core/input/RotationJoystick.h"
#include "core/input/TouchButton.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/LookArea.h"
#include "platform/widgets/WidgetFixture.h"

namespace test {
namespace {

using game::RotationJoystick;
using game::TouchButton;
using platform::InputFeed;
using platform::TouchPhase;
using platform::Vec2;

/// Reads a button as the game's pollers do, during the frame's updates.
class ButtonPoller : public platform::Component {
public:
    // The button is kept by reference, so it must outlive the poller's updates.
    explicit ButtonPoller(TouchButton& button) : button(button) {}
    std::vector<std::string> seen;

private:
    void Update() override {
        // Two separate checks, so a press and a release that show in the same update are both
        // noted, the press first.
        if (button.IsPressed()) seen.push_back("pressed");
        if (button.IsReleased()) seen.push_back("released");
    }
    TouchButton& button;
};

/// A 1920x1080 screen: the look area over its right half and a button at the bottom right.
class TouchInputTest : public WidgetTest {
protected:
    TouchInputTest() {
        // Positions are centres: the look area spans x 960 to 1920 over the full height, and the
        // button spans x 1600 to 1800 and y 100 to 300. The button therefore lies inside the look
        // area and is created after it.
        auto& canvas = MakeCanvas();
        auto& lookRect = MakeImage(canvas.Node(), "Look", {1440, 540}, {960, 1080});
        look = &lookRect.Node().Add<RotationJoystick>();
        image = &MakeImage(canvas.Node(), "Jump", {1700, 200}, {200, 200});
        button = &image->Node().Add<TouchButton>();
        button->targetImage = image;
        button->onClick = [this] { ++clicks; };
        button->onReleased = [this] { ++releases; };
        poller = &platform::GameObject::Create("Poller").Add<ButtonPoller>(*button);
    }

    // A reading uses up the stored movement, so call this once for each movement to be checked.
    Vec2 Delta() { return RotationJoystick::Instance()->GetDelta(); }

    RotationJoystick* look = nullptr;
    platform::SpriteImage* image = nullptr;
    TouchButton* button = nullptr;
    ButtonPoller* poller = nullptr;
    int clicks = 0;
    int releases = 0;
};

TEST_F(TouchInputTest, TheLookDeltaIsThePercentOfTheScreenThatTheOwningFingerMoved) {
    Touch(1, TouchPhase::Began, {1200, 500});
    EXPECT_EQ(Delta(), Vec2(0.f)) << "landing turns nothing";
    EXPECT_TRUE(RotationJoystick::IsPointerDown());
    // 96 of 1920 pixels across and 54 of 1080 up are both 5 percent.
    Touch(1, TouchPhase::Moved, {1296, 554});
    EXPECT_EQ(Delta(), Vec2(5.f, 5.f));
    EXPECT_EQ(RotationJoystick::Delta(), Vec2(5.f, 5.f));
    EXPECT_EQ(Delta(), Vec2(0.f)) << "a second reading in the same frame has nothing left";
    Step();
    EXPECT_EQ(Delta(), Vec2(0.f)) << "a finger that stays still";

    // A second finger on the right half, and one on the left, turn nothing; lifting the second frees nothing.
    Touch(2, TouchPhase::Began, {1600, 700});
    // Had this finger counted, its 100 pixels would show as about 5.2 percent in the next reading.
    Touch(2, TouchPhase::Moved, {1700, 700});
    Touch(3, TouchPhase::Began, {300, 500});
    Touch(3, TouchPhase::Moved, {400, 500});
    EXPECT_EQ(Delta(), Vec2(0.f));
    Touch(2, TouchPhase::Ended, {1700, 700});
    EXPECT_TRUE(RotationJoystick::IsPointerDown());
    // The owner returns to its start, 96 and 54 pixels back. Exactly -5 on both axes shows that
    // nothing of the other fingers was stored in between.
    Touch(1, TouchPhase::Moved, {1200, 500});
    EXPECT_EQ(Delta(), Vec2(-5.f, -5.f));

    Touch(1, TouchPhase::Ended, {1200, 500});
    EXPECT_FALSE(RotationJoystick::IsPointerDown());
}

TEST_F(TouchInputTest, ACancelledTouchFreesTheLookAreaAndReleasesTheButton) {
    Touch(1, TouchPhase::Began, {1200, 500});
    Touch(2, TouchPhase::Began, {1700, 200});
    ASSERT_TRUE(button->IsHold());
    // No Ended touch follows for either finger, so the cancellation alone has to free the area and
    // count as the button's release.
    InputFeed::CancelAll();  // as when the window loses focus
    Step();
    EXPECT_FALSE(RotationJoystick::IsPointerDown());
    EXPECT_FALSE(button->IsHold());
    EXPECT_EQ(releases, 1);

    // The next finger owns the area at once.
    Touch(4, TouchPhase::Began, {1000, 100});
    Touch(4, TouchPhase::Moved, {1096, 100});
    EXPECT_EQ(Delta(), Vec2(5.f, 0.f));
}

TEST_F(TouchInputTest, AButtonFollowsTheFingerThatPressedItAndEachChangeIsPolledForOneFrame) {
    // The button's finger is not the first in the touch list.
    Touch(3, TouchPhase::Began, {300, 500});
    Touch(7, TouchPhase::Began, {1700, 200});
    EXPECT_TRUE(button->IsHold());
    EXPECT_EQ(image->color, button->pressedColor);
    // The finger is still down, so the click is raised by the press and not by the lift.
    EXPECT_EQ(clicks, 1);
    Touch(3, TouchPhase::Ended, {300, 500});
    EXPECT_TRUE(button->IsHold()) << "another finger lifting elsewhere";
    // The test has not stepped yet, so the entry comes from the updates that the touches ran. It
    // stands there once although later touches followed while the button was held.
    EXPECT_THAT(poller->seen, ::testing::ElementsAre("pressed"));

    // A second finger takes the button over: the first lifting restores the colour but keeps it held.
    Touch(9, TouchPhase::Began, {1650, 150});
    Touch(7, TouchPhase::Ended, {1700, 200});
    EXPECT_TRUE(button->IsHold());
    EXPECT_EQ(image->color, button->normalColor);
    // The release callback has run while the button is still held, so it must not be taken as a
    // sign that IsHold is false.
    EXPECT_EQ(releases, 1);
    Touch(9, TouchPhase::Ended, {1650, 150});
    EXPECT_FALSE(button->IsHold());
    Step();
    // Two fingers pressed and lifted, yet each change is polled once: the take-over does not show
    // up as a second press.
    EXPECT_THAT(poller->seen, ::testing::ElementsAre("pressed", "released"));
}

TEST_F(TouchInputTest, TheFacadeReadsTheStickAndTheLookAreaAndResetsTheStick) {
    EXPECT_FALSE(game::InputManager::GetJumpInputDown()) << "no panel: nothing is pressed";
    auto& canvas = MakeCanvas("Stick");
    auto& stick = MakeImage(canvas.Node(), "Move", {300, 300}, {600, 600}).Node().Add<platform::Joystick>();
    game::InputManager::SetJoystick(&stick);
    Touch(5, TouchPhase::Began, {300, 300});
    // Moving by the stick's own radius is a full deflection, which reads as 1 whatever the radius
    // is.
    Touch(5, TouchPhase::Moved, {300 + stick.radius, 300});
    Touch(6, TouchPhase::Began, {1200, 500});
    // 192 of 1920 pixels are 10 percent.
    Touch(6, TouchPhase::Moved, {1392, 500});
    EXPECT_EQ(game::InputManager::GetMoveInput(), Vec2(1.f, 0.f));
    EXPECT_EQ(game::InputManager::GetLookInput(), Vec2(10.f, 0.f));
    // Finger 5 is still down and deflected, so the zero comes from the reset and not from a lift.
    game::InputManager::ResetJoystick();
    EXPECT_EQ(game::InputManager::GetMoveInput(), Vec2(0.f));
}

}  // namespace
}  // namespace test
