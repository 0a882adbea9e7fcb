/*
 * Feeds host events for mouse, touch, keys and focus into a router and checks what the game then
 * reads from Input. Events are reported between frames; Frame hands them on and runs the world
 * once, and most checks read the result after that. The visibility of the cursor picks the mode:
 * shown, the mouse acts as an ordinary finger; hidden, it is captured for looking and the movement
 * keys work a joystick finger.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/host/InputRouter.h"
#include "platform/host/KeyBindings.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "support/WorldTest.h"

namespace {

using namespace platform;
using host::HostKey;
using host::InputRouter;

class InputRouterTest : public test::WorldTest {
protected:
    static constexpr Vec2i kScreen{1000, 500};

    /// One frame as the host runs it; answers whether the mouse is captured.
    bool Frame() {
        // This must come before Step, because Input shows a report only from the next input stage
        // on.
        const bool isCaptured = router.BeforeFrame(kScreen);
        Step();
        return isCaptured;
    }

    // Answers null when no touch has the id. The tests look a finger up again after each frame,
    // since its phase and position belong to one frame.
    static const Touch* Finger(int id) {
        for (const Touch& touch : Input::Touches()) {
            if (touch.fingerId == id) return &touch;
        }
        return nullptr;
    }

    InputRouter router;
};

TEST_F(InputRouterTest, TheMouseIsAFingerAndRealTouchesPassThrough) {
    // The mouse goes down first, so it comes first in the list and is the one that drives the
    // pointer position.
    router.MouseButton(true, {10.f, 20.f});
    router.TouchChanged(77, TouchPhase::Began, {500.f, 100.f});
    EXPECT_FALSE(Frame());
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].fingerId, InputRouter::kMouseFinger);
    EXPECT_EQ(Input::PointerPosition(), Vec2(10.f, 20.f));
    // The id is read back from Input, so the test does not rely on the host's number 77 being
    // kept.
    const int touchId = Input::Touches()[1].fingerId;

    router.MouseMoved({30.f, 40.f}, {20.f, 20.f});
    router.TouchChanged(77, TouchPhase::Ended, {510.f, 100.f});
    Frame();
    EXPECT_EQ(Finger(InputRouter::kMouseFinger)->phase, TouchPhase::Moved);
    EXPECT_EQ(Finger(InputRouter::kMouseFinger)->position, Vec2(30.f, 40.f));
    EXPECT_EQ(Finger(touchId)->phase, TouchPhase::Ended);

    router.MouseButton(false, {30.f, 40.f});
    Frame();
    EXPECT_TRUE(Input::WasPointerReleased());
}

TEST_F(InputRouterTest, InAMatchTheCapturedMouseDragsALookFingerWithoutEnd) {
    Input::Cursor().isVisible = false;
    EXPECT_TRUE(Frame());
    const Touch* look = Finger(InputRouter::kLookFinger);
    ASSERT_TRUE(look);
    EXPECT_EQ(look->phase, TouchPhase::Began);
    EXPECT_GT(look->position.x, kScreen.x / 2.f) << "the look area is the right half";

    // Far past the right edge, as turning round and round needs.
    for (int i = 0; i < 3; ++i) {
        // While captured, the mouse counts by its movement, the second argument; the empty
        // position has no effect.
        router.MouseMoved({}, {400.f, -10.f});
        Frame();
    }
    EXPECT_EQ(Finger(InputRouter::kLookFinger)->phase, TouchPhase::Moved);
    // The finger starts at x 750 on a screen 1000 wide, and three moves of 400 bring it to 1950.
    // It is not clamped to the screen, or turning would stop at the edge.
    EXPECT_EQ(Finger(InputRouter::kLookFinger)->position.x, 750.f + 1200.f);
    EXPECT_EQ(Finger(InputRouter::kLookFinger)->position.y, 200.f - 30.f);

    // Alt frees the pointer, which is a finger again.
    router.KeyChanged(HostKey::Alt, true);
    EXPECT_FALSE(Frame());
    // The look finger ends properly when the capture ends, so the game sees the drag finish.
    EXPECT_EQ(Finger(InputRouter::kLookFinger)->phase, TouchPhase::Ended);
    router.MouseButton(true, {5.f, 5.f});
    Frame();
    EXPECT_TRUE(Finger(InputRouter::kMouseFinger));
    router.KeyChanged(HostKey::Alt, false);
    EXPECT_TRUE(Frame());
    EXPECT_EQ(Finger(InputRouter::kMouseFinger)->phase, TouchPhase::Ended) << "capturing lifts the mouse's finger";

    // A popup shows the pointer again.
    Input::Cursor().isVisible = true;
    EXPECT_FALSE(Frame());
}

TEST_F(InputRouterTest, WasdPushesTheJoystickFingerOnlyInAMatch) {
    router.KeyChanged(HostKey::W, true);
    Frame();
    EXPECT_FALSE(Finger(InputRouter::kMoveFinger));

    Input::Cursor().isVisible = false;
    // W is still held from before the match, so with D it makes the diagonal checked below.
    router.KeyChanged(HostKey::D, true);
    Frame();
    const Touch* stick = Finger(InputRouter::kMoveFinger);
    ASSERT_TRUE(stick);
    // The position is copied because the first frame only puts the finger down; the push shows in
    // the next frame, measured from this origin.
    const Vec2 origin = stick->position;
    EXPECT_LT(origin.x, kScreen.x / 2.f) << "the joystick lives on the left half";
    Frame();
    const Vec2 push = Finger(InputRouter::kMoveFinger)->position - origin;
    EXPECT_GT(push.x, 0.f);
    EXPECT_FLOAT_EQ(push.x, push.y) << "up and right at once is a diagonal";

    router.KeyChanged(HostKey::W, false);
    router.KeyChanged(HostKey::D, false);
    Frame();
    EXPECT_EQ(Finger(InputRouter::kMoveFinger)->phase, TouchPhase::Ended);
}

TEST_F(InputRouterTest, BoundKeysTapTheirControlAndOthersReachTheGame) {
    GameObject& button = GameObject::Create("jump button");
    std::vector<bool> taps;
    host::BindKey(Key::Space, button, [&](bool isDown) { taps.push_back(isDown); });
    // Tab cannot be bound, so it goes on reaching the game, as checked further down.
    EXPECT_THROW(host::BindKey(Key::Tab, button, [](bool) {}), std::invalid_argument);

    // A press and release within one frame still leaves the control held for that frame.
    router.KeyChanged(HostKey::Space, true);
    router.KeyChanged(HostKey::Space, false);
    // The press calls the control at once, before any frame, while the release is held back until
    // a frame has passed.
    EXPECT_EQ(taps, std::vector<bool>{true});
    Frame();
    EXPECT_FALSE(Input::WasKeyPressed(Key::Space)) << "a bound key does not also reach the game";
    Frame();
    EXPECT_EQ(taps, (std::vector<bool>{true, false}));

    router.KeyChanged(HostKey::Tab, true);
    Frame();
    EXPECT_TRUE(Input::WasKeyPressed(Key::Tab));

    // The binding ends with its button: later presses no longer call the function, so the count
    // stays at two.
    Destroy(button);
    Step();
    router.KeyChanged(HostKey::Space, true);
    Frame();
    EXPECT_TRUE(Input::WasKeyPressed(Key::Space)) << "with its control gone the key reaches the game";
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(InputRouterTest, LosingFocusCancelsEveryTouchKeyAndControl) {
    GameObject& button = GameObject::Create("reload button");
    std::vector<bool> taps;
    host::BindKey(Key::R, button, [&](bool isDown) { taps.push_back(isDown); });
    Input::Cursor().isVisible = false;
    router.KeyChanged(HostKey::R, true);
    router.KeyChanged(HostKey::Tab, true);
    router.KeyChanged(HostKey::A, true);
    router.TouchChanged(5, TouchPhase::Began, {100.f, 100.f});
    EXPECT_TRUE(Frame());
    Frame();

    router.FocusLost();
    // The cursor is still hidden here, yet the mouse is not captured: without focus the cursor's
    // state does not matter.
    EXPECT_FALSE(Frame());
    EXPECT_EQ(taps, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Input::IsKeyHeld(Key::Tab));
    for (const Touch& touch : Input::Touches()) EXPECT_EQ(touch.phase, TouchPhase::Canceled) << touch.fingerId;
    // Canceled touches are shown for one frame and then leave the list.
    Frame();
    EXPECT_TRUE(Input::Touches().empty());

    router.FocusGained();
    // The cursor stayed hidden, so the capture comes back by itself with the focus.
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Finger(InputRouter::kMoveFinger)) << "keys held before the focus left count as released";
}

}  // namespace
