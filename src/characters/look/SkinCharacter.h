#pragma once

#include <vector>

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"

namespace game {

/// A body's skinned meshes, laid out as a character's: entry 0 is the default-skin mesh.
class SkinCharacter : public platform::Component {
public:
    std::vector<platform::Ref<platform::Renderer>> renderers;

private:
    /// Wears the equipped skin each time it is shown.
    void OnEnable() override;
};

}  // namespace game
