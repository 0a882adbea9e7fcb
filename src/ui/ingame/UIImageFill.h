#pragma once

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace game {

/// A fill that moves to its new share smoothly.
class UIImageFill : public platform::Component {
public:
    /// Changes smaller than this are ignored.
    static constexpr float kLeastChange = 0.01f;

    platform::Ref<platform::SpriteImage> image;
    platform::Tween tween;
    float value = 0.f;

    /// `percent` from 0 to 1 over `seconds`; at once for 0 seconds or a fill that is not a number.
    void SetValue(float percent, float seconds);
};

}  // namespace game
