#pragma once

#include <cstdint>

#include "platform/scene/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace game {

class Character;
class TouchButton;
enum class Role : int32_t;

/// The in-level panel: the touch buttons that the input reads and the crosshair.
class PlayerController : public platform::Component {
public:
    /// Null when there is none.
    static PlayerController* Instance() { return platform::AppState<Slot>().instance.Get(); }

    platform::Ref<TouchButton> FireButton;
    platform::Ref<TouchButton> ScopeButton;
    platform::Ref<TouchButton> SwitchWeaponButton;
    platform::Ref<TouchButton> JumpButton;
    platform::Ref<TouchButton> ReloadButton;
    platform::Ref<TouchButton> BuffMagazineButton;
    platform::Ref<TouchButton> InvisibleButton;
    platform::Ref<TouchButton> VisionButton;
    platform::Ref<platform::GameObject> crosshair;

    /// A gun shot's kick of the crosshair.
    void RecoilCrosshair(float magnitude);

private:
    struct Slot {
        platform::Ref<PlayerController> instance;
    };

    void Awake() override;
    /// Hides the panel until the game state shows the controls.
    void Start() override;
    void OnEnable() override;
    void OnRoleChanged(Character& character, Role role);
    platform::Routine ShowCrosshairLater();
};

}  // namespace game
