/*
 * Switches a screen between shown and closed, acting only on a change of state; showing an open
 * screen again can at most bring it to the front.
 */
#include "core/screen/UICanvas.h"

#include "platform/scene/GameObject.h"
#include "platform/widgets/RectTransform.h"

namespace game {

void UICanvas::Show(bool isShown, bool) {
    if (isShown == isShow) {
        if (isShow && isAutoSetSortingLayer) Node().SetAsLastSibling();
        return;
    }
    // Updated before the callbacks run, so a callback repeating the same request returns early
    // instead of recursing.
    isShow = isShown;
    if (!isShown) {
        // The callback sees the screen still up.
        if (ActionClose) ActionClose();
        if (!isDisableWhenClosed && isDestroyWhenClosed) {
            platform::Destroy(Node());
        } else {
            Node().SetActive(false);
        }
        return;
    }
    if (isAutoSetSortingLayer) Node().SetAsLastSibling();
    Node().SetActive(true);
    if (ActionOpen) ActionOpen();
}

platform::RectTransform& UICanvas::Rect() {
    if (!rect) rect = &Node().Require<platform::RectTransform>();
    return *rect;
}

}  // namespace game
