#pragma once

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace game {

/// Fills its image from empty to full over a time.
class TweenFillAmount : public platform::Component {
public:
    platform::Ref<platform::SpriteImage> img;

    /// Game seconds.
    void Tween(float duration);

private:
    void Start() override;
    /// Full again, and no fill running.
    void OnDisable() override;
    platform::Routine Fill(float duration);
};

}  // namespace game
