#pragma once

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

/// "STARTING IN" and a count of whole seconds down to 0, when it hides.
class UiTimeCountdown : public platform::Component {
public:
    int timeCountdown = 3;  ///< Seconds counted.
    float time = 0.f;       ///< Seconds gathered towards the next count.
    int indexTime = 0;      ///< The number shown.
    platform::Ref<platform::Text> txtTime;
    platform::Ref<platform::Text> txtTitle;

    void Setup();

private:
    void Update() override;
};

}  // namespace game
