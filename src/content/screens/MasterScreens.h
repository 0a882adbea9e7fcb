#pragma once

#include "content/kit/Asset.h"

namespace game {
class UiController;
}

namespace content {

/// The screens of the master scene, each laid out from its file of `assets/screens/` and wired into the registry.
class MasterScreens {
public:
    /// Builds the registry's screens and overlays below `parent`; each is hidden once it has started.
    static void Build(GameObject& parent, UiController& ui);
    /// The template resources of the message popup and the waiting overlay, which are made on first use.
    static Template DialogTemplate();
    static Template WaitingTemplate();
};

}  // namespace content
