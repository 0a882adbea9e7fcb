#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// The ears of the game, at its object's pose. Of several, the one most recently enabled hears; without one, the ears
/// are at the origin looking forward.
class AudioListener final : public Component {
private:
    void OnEnterWorld() override;
    void OnLeaveWorld() override;
};

}  // namespace platform
