#pragma once

#include "core/PlatformTypes.h"
#include "platform/scene/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace game {

/// The countdown overlay before a mid-level interstitial; cancelled when play ends.
class InterIngame : public platform::Component {
public:
    /// Game seconds of the countdown.
    static constexpr float kCountdownSeconds = 5.f;

    /// Null when there is none.
    static InterIngame* Instance() { return platform::AppState<Slot>().instance.Get(); }

    platform::Ref<platform::SpriteImage> progress;  ///< Filled from 0 to 1.
    platform::Ref<platform::Text> text;             ///< Seconds left.

    /// Starts the countdown unless one is running.
    void Show();
    /// Stops the countdown and hides the overlay.
    void CancelShowInter();

private:
    struct Slot {
        platform::Ref<InterIngame> instance;
    };

    void Awake() override;
    void Start() override;
    platform::Routine Countdown();

    platform::Task countdown;
};

}  // namespace game
