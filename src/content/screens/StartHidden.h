#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace content {

/// Lets the components of a screen start with the scene, so that they subscribe and take their instances before the
/// first match, and then hides the screen, as every screen starts hidden.
class StartHidden : public platform::Component {
public:
    /// Call once `screen` is built: a last child of its own starts after everything else below the screen.
    static void Add(GameObject& screen) { screen.CreateChild("StartHidden").Add<StartHidden>(); }

private:
    void Start() override { Node().Parent()->SetActive(false); }
};

}  // namespace content
