#pragma once

#include "platform/scene/Application.h"
#include "platform/scene/Component.h"

namespace game {

class TouchButton;

/// The in-level panel: the touch buttons that the input reads and the crosshair.
class PlayerController : public platform::Component {
public:
    /// Null when there is none.
    static PlayerController* Instance() { return platform::AppState<Slot>().instance.Get(); }

    TouchButton* FireButton = nullptr;
    TouchButton* ScopeButton = nullptr;
    TouchButton* SwitchWeaponButton = nullptr;
    TouchButton* JumpButton = nullptr;
    TouchButton* ReloadButton = nullptr;
    TouchButton* BuffMagazineButton = nullptr;
    TouchButton* InvisibleButton = nullptr;
    TouchButton* VisionButton = nullptr;
    platform::Ref<platform::GameObject> crosshair;

    /// A gun shot's kick of the crosshair.
    void RecoilCrosshair(float magnitude);

private:
    struct Slot {
        platform::Ref<PlayerController> instance;
    };

    void Awake() override;
};

}  // namespace game
