/*
 * Shows one message until the close button or a caller hides it. `isShow` is set together with the
 * node's active state, and awakening leaves a message that was already asked for on screen.
 */
#include "ui/popup/PopupDialogCanvas.h"

#include "core/audio/SoundManager.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace game {

void PopupDialogCanvas::OnAwake() {
    if (btnClose) btnClose->onClick.Add(this, [this] { Hide(); });
    if (isDestroy) return;
    Instance();
    Init();
    if (!isShow) Hide();
}

void PopupDialogCanvas::Show(const std::string& message) {
    isShow = true;
    if (text) text->SetText(message);
    Node().SetActive(true);
}

void PopupDialogCanvas::Hide() {
    // Leaves before `Node()` is touched on a destroyed popup.
    if (IsDestroyed()) return;
    Node().SetActive(false);
    isShow = false;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace game
