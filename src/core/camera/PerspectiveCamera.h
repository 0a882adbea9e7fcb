#pragma once

#include <cstdint>
#include <vector>

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"

namespace game {

/// How a body is seen by the camera that follows it.
enum class Perspective : int32_t { FirstPerson = 0, ThirdPerson = 1, Obstruct = 2 };

/// A character's head pivot: the pose of the first-person camera, pitched by the player's look, and the renderers shown
/// from inside and from outside.
class PerspectiveCamera : public platform::Component {
public:
    std::vector<platform::Ref<platform::Renderer>> firstPersonRenderers;  ///< Seen also from inside (arms, hands).
    std::vector<platform::Ref<platform::Renderer>> thirdPersonRenderers;  ///< Seen only from outside.

    Perspective GetPerspective() const { return perspective; }
    /// Only through `Character::SetPerspective`.
    void SetPerspective(Perspective newPerspective);
    /// The pivot itself.
    platform::Transform& GetCameraTransform() const;
    /// Local rotation back to the identity.
    void ResetView();

private:
    Perspective perspective = Perspective::ThirdPerson;
};

}  // namespace game
