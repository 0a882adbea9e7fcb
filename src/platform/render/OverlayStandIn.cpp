#include "platform/render/Overlay.h"
#include "platform/render/OverlayPrivate.h"

// Weak, so that the overlay's own definitions replace these wherever the widgets are linked in; a program without
// them draws frames with no overlay.
namespace platform {

[[gnu::weak]] Event<>& Overlay::OnDraw() {
    static Event<> onDraw;
    return onDraw;
}

[[gnu::weak]] void DrawOverlay(const Vec2i&) {}

}  // namespace platform
