#pragma once

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

/// A label of the time left to play, red and pulsing in its last seconds.
class UiRemainTimeToPlay : public platform::Component {
public:
    platform::Ref<platform::Text> txtTime;
    platform::Ref<platform::SpriteImage> imgTimeRunner;
    float timeRemain = 0.f;  ///< Seconds.

    /// Shown or hidden, white either way.
    void ActiveUI(bool isActive);
    /// Seconds left, never below 0.
    void SetLayout(float seconds);
};

}  // namespace game
