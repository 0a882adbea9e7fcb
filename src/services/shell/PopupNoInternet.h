#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace game {

/// The connectivity watchdog: every `interval` seconds of real time it checks the network, and while the device is
/// offline it shows its blocking panel (the first child object) and stops the game's time. It gives the time scale back
/// only when it was the one that stopped it, so an online check never ends a pause or a slow motion. The remote
/// switch "config_check_internet" turned off ends the checks, and unblocks the game first.
class PopupNoInternet : public platform::Component {
public:
    static constexpr float kDefaultInterval = 10.f;  ///< Seconds.

    /// Seconds of real time between checks.
    float interval = kDefaultInterval;

    /// Whether the panel is up and the game's time stopped by the watchdog.
    bool IsBlocking() const { return isBlocking; }

private:
    void Start() override;
    platform::Routine Watch();
    void Block();
    void Unblock();
    void ShowPanel(bool isShown);

    bool isBlocking = false;
    /// The time scale when the watchdog stopped the game, or the one that the game set meanwhile.
    float heldScale = 1.f;
};

}  // namespace game
