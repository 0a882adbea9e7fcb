#pragma once

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"

namespace game {

class CameraController;

/// A filling cool-down bar in the world that always faces the camera.
class CooldownSprite : public platform::Component {
public:
    platform::Ref<platform::SpriteImage> cooldownBar;
    platform::Ref<platform::SpriteImage> background;
    platform::Ref<CameraController> mainCamera;
    float targetPercent = 0.f;  ///< Not read: the bar shows what `SetValue` gives at once.

    platform::SpriteImage* CooldownBar() const { return cooldownBar.Get(); }
    platform::SpriteImage* Background() const { return background.Get(); }
    /// Fill from 0 to 1.
    void SetValue(float percent);

private:
    /// Puts the bar's canvas into the world.
    void Awake() override;
    /// Faces the main camera.
    void Update() override;
};

}  // namespace game
