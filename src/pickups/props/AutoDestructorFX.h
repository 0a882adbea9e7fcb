#pragma once

#include "platform/scene/Component.h"

namespace game {

/// Returns a pooled particle effect to its pool when the effect has stopped.
class AutoDestructorFX : public platform::Component {
private:
    void Awake() override;
    void OnStopped();
};

}  // namespace game
