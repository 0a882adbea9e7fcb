#include <gtest/gtest.h>

#include "platform/host/InputRouter.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/KeyTap.h"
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

}  // namespace
}  // namespace test
