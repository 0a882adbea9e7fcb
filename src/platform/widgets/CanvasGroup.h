#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// Settings for a whole tree of widgets at once: a fade, and whether it answers the pointer.
class CanvasGroup : public Component {
public:
    /// Multiplies the opacity of everything below, groups above included.
    float alpha = 1.f;
    /// False makes every button below unpressable, though it still hides what lies beneath.
    bool interactable = true;
    /// False lets the pointer pass through the whole tree to what lies beneath.
    bool blocksPointers = true;

    /// The product of the enabled groups' alphas at and above `object`.
    static float AlphaAt(const GameObject& object);
    /// False when an enabled group at or above `object` is not interactable.
    static bool IsInteractableAt(const GameObject& object);
};

}  // namespace platform
