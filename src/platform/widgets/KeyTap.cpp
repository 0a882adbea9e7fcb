#include "platform/widgets/KeyTap.h"

#include "platform/host/KeyBindings.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/WidgetSystem.h"

namespace platform {

namespace {
// Finger numbers of the keys' taps, above those of the touch screen, the mouse and the host's sticks.
constexpr int kFirstKeyFinger = 2000;
}  // namespace

void BindKeyTap(Key key, Component& widget) {
    const int finger = kFirstKeyFinger + int(key);
    Ref<Component> target = widget;
    host::BindKey(key, widget, [target, finger](bool isDown) {
        if (!target) return;
        // A finger that is not down is ignored, so a release always lifts the finger where it landed.
        const Vec2 at = WidgetSystem::CenterOf(target->Node());
        InputFeed::ReportTouch(finger, isDown ? TouchPhase::Began : TouchPhase::Ended, at);
    });
}

}  // namespace platform
