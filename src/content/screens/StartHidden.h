#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace content {

/// Lets the components of its object start with the scene, so that they subscribe and take their instances before
/// the first match, and then hides the object, as every screen starts hidden. Added last, it starts last.
class StartHidden : public platform::Component {
private:
    void Start() override { Node().SetActive(false); }
};

}  // namespace content
