/*
 * Answers both questions by climbing from the object itself to the top of its tree, passing over
 * disabled groups. Nothing is cached, so a changed group counts from the next call.
 */
#include "platform/widgets/CanvasGroup.h"

#include "platform/scene/GameObject.h"

namespace platform {

float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1.f;
    for (const GameObject* node = &object; node; node = node->Parent()) {
        if (const auto* group = node->Get<CanvasGroup>(); group && group->IsEnabled()) alpha *= group->alpha;
    }
    return alpha;
}

bool CanvasGroup::IsInteractableAt(const GameObject& object) {
    for (const GameObject* node = &object; node; node = node->Parent()) {
        if (const auto* group = node->Get<CanvasGroup>(); group && group->IsEnabled() && !group->interactable) {
            return false;
        }
    }
    return true;
}

}  // namespace platform
