#pragma once

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"

namespace game {

class CameraController;

/// A filling cool-down bar.
class CooldownSprite : public platform::Component {
public:
    platform::SpriteImage* cooldownBar = nullptr;
    platform::SpriteImage* background = nullptr;
    CameraController* mainCamera = nullptr;

    platform::SpriteImage* CooldownBar() const { return cooldownBar; }
    platform::SpriteImage* Background() const { return background; }
    /// Fill from 0 to 1.
    void SetValue(float percent);
};

}  // namespace game
