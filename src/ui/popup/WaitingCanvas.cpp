/*
 * Keeps a message up until `Hide` or a time-out, whichever comes first. `Show` replaces a pending
 * time-out with its own, so at most one is waiting.
 */
#include "ui/popup/WaitingCanvas.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Text.h"

namespace game {

void WaitingCanvas::OnAwake() {
    if (isDestroy) return;
    Instance();
    Init();
    if (!isShow) Hide();
}

void WaitingCanvas::Show(const std::string& message, std::function<void()> timeoutAction, float seconds) {
    isShow = true;
    timeOut.Kill();
    if (text) text->SetText(message);
    Node().SetActive(true);
    timeOut = platform::tween::DelayedCall(Node(), seconds, [this, action = std::move(timeoutAction)] {
        // Hiding comes first, so that an action which calls `Show` again is not undone by this
        // `Hide`.
        Hide();
        if (action) action();
    });
    timeOut.SetRealTime();
}

void WaitingCanvas::Hide() {
    if (IsDestroyed()) return;
    Node().SetActive(false);
    isShow = false;
    timeOut.Kill();
}

}  // namespace game
