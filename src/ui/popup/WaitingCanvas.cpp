#include "ui/popup/WaitingCanvas.h"

#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"

namespace game {

void WaitingCanvas::OnAwake() {
    if (isDestroy) return;
    if (Instance()) Init();
    if (!isShow) Hide();
}

void WaitingCanvas::Show(const std::string& message, std::function<void()> timeoutAction, float seconds) {
    isShow = true;
    timeOut.Stop();
    if (text) text->SetText(message);
    Node().SetActive(true);
    timeOut = platform::timers::After(
        *this, seconds,
        [this, timeoutAction = std::move(timeoutAction)] {
            Hide();
            if (timeoutAction) timeoutAction();
        },
        platform::timers::Clock::Game);
}

void WaitingCanvas::Hide() {
    if (IsDestroyed() || Node().IsDestroyed()) return;
    Node().SetActive(false);
    isShow = false;
    timeOut.Stop();
}

}  // namespace game
