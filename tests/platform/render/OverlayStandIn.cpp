#include "platform/render/Overlay.h"
#include "platform/render/OverlayPrivate.h"

// Weak, so that the real overlay replaces these whenever a test links it in; the frames of the other tests then simply
// have no overlay.
namespace platform {

[[gnu::weak]] Event<>& Overlay::OnDraw() {
    static Event<> onDraw;
    return onDraw;
}

[[gnu::weak]] void DrawOverlay(const Vec2i&) {}

}  // namespace platform
