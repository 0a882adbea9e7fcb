#include "platform/widgets/Button.h"

#include "platform/scene/GameObject.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/PointerSystem.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/WidgetSystem.h"

namespace platform {

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::IsInteractableAt(Node());
}

bool Button::IsPressable() const {
    if (!IsActiveAndEnabled() || !IsInteractable()) return false;
    const auto* rect = Node().Get<RectTransform>();
    if (!rect) return false;
    const auto corners = rect->ScreenCorners();
    const Graphic* hit = WidgetSystem::Raycast((corners[0] + corners[2]) / 2.f);
    return hit && PointerSystem::PressHandlerAt(*hit) == this;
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
    if (!IsInteractable()) {
        target->tint = disabledTint;
    } else {
        target->tint = PointerSystem::IsPressed(*this) ? pressedTint : normalTint;
    }
}

}  // namespace platform
