#include <gtest/gtest.h>

#include "platform/host/InputRouter.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/KeyTap.h"
#include "platform/widgets/LookArea.h"
#include "platform/widgets/WidgetFixture.h"

namespace test {
namespace {

using platform::host::HostKey;

class KeyTapTest : public WidgetTest {
protected:
    void Frame() {
        router.BeforeFrame({1920, 1080});
        Step();
    }

    platform::host::InputRouter router;
};

TEST_F(KeyTapTest, ABoundKeyTapsItsWidgetAsAFingerWould) {
    auto& canvas = MakeCanvas();
    auto& jump = MakeImage(canvas.Node(), "Jump", {1700, 300}, {200, 200}).Node().Add<platform::Button>();
    int clicks = 0;
    jump.onClick.Add([&] { ++clicks; });
    platform::BindKeyTap(platform::Key::Space, jump);

    router.KeyChanged(HostKey::Space, true);
    router.KeyChanged(HostKey::Space, false);
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1);

    // Under a popup the key taps the popup, as a finger would.
    auto& popup = MakeCanvas("Popup", 1);
    MakeImage(popup.Node(), "Cover", {960, 540}, {1920, 1080});
    router.KeyChanged(HostKey::Space, true);
    Frame();
    router.KeyChanged(HostKey::Space, false);
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(KeyTapTest, InAMatchTheHostsFingersDriveTheThumbStickAndTheLookArea) {
    auto& canvas = MakeCanvas();
    // Away from where the host's fingers land for controls that do not tell it.
    auto& moveArea = MakeImage(canvas.Node(), "MoveArea", {960, 300}, {300, 300});
    auto& stick = moveArea.Node().Add<platform::Joystick>();
    auto& look = MakeImage(canvas.Node(), "LookArea", {1750, 300}, {300, 300}).Node().Add<platform::LookArea>();
    platform::Input::Cursor().isVisible = false;
    Frame();
    router.KeyChanged(HostKey::W, true);
    Frame();
    Frame();
    EXPECT_EQ(stick.Value(), platform::Vec2(0, 1));

    look.TakeDelta();
    router.MouseMoved({0, 0}, {96, 0});  // beyond the screen's edge, as a captured mouse may go
    Frame();
    EXPECT_NEAR(look.TakeDelta().x, 0.05f, 1e-5f);
}

}  // namespace
}  // namespace test
