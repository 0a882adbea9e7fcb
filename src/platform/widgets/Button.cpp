/*
 * Works the tint out afresh at each refresh from the interactable state and the pointer system's
 * pressed fingers, so no look is stored here.
 */
#include "platform/widgets/Button.h"

#include "platform/scene/GameObject.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/PointerSystem.h"

namespace platform {

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::IsInteractableAt(Node());
}

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

Graphic* Button::Target() const {
    return targetGraphic ? targetGraphic.Get() : Node().Get<Graphic>();
}

void Button::RefreshTint() {
    Graphic* target = Target();
    if (!target) return;
    // Tested before the press, so a held button that stops being interactable shows the disabled
    // tint.
    if (!IsInteractable()) {
        target->tint = disabledTint;
    } else {
        target->tint = PointerSystem::IsPressed(*this) ? pressedTint : normalTint;
    }
}

}  // namespace platform
