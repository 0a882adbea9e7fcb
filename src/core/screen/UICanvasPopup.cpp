/*
 * Runs the base setup, then wires the background button, when there is one, to hide the popup.
 */
#include "core/screen/UICanvasPopup.h"

#include "platform/widgets/Button.h"

namespace game {

void UICanvasPopup::Awake() {
    UICanvas::Awake();
    if (btnBG) btnBG->onClick.Add(this, [this] { Show(false, true); });
}

}  // namespace game
