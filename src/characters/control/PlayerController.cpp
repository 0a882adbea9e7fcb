/*
 * Runs the in-level panel. The first instance claims the application-wide slot, then the panel
 * hides itself and waits to be activated. Each activation hides the crosshair and reveals it after
 * a delay, while role changes decide which gun buttons show.
 */
#include "characters/control/PlayerController.h"

#include "characters/Character.h"
#include "core/input/TouchButton.h"
#include "core/level/EnumUti.h"
#include "core/shared/Yielders.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
constexpr float kCrosshairDelay = 0.75f;  ///< Game seconds after the panel shows.
constexpr float kCrosshairKick = 0.15f;   ///< Share of its size that the crosshair shrinks by per unit.
constexpr float kCrosshairKickSeconds = 0.1f;

void Show(const platform::Ref<TouchButton>& button, bool isShown) {
    if (button) button->Node().SetActive(isShown);
}
}  // namespace

void PlayerController::Awake() {
    Slot& slot = platform::AppState<Slot>();
    if (!slot.instance) {
        slot.instance = this;
    } else if (slot.instance.Get() != this) {
        // A second panel removes its whole object and leaves the first in the slot.
        platform::Destroy(Node());
    }
}

void PlayerController::Start() {
    // Hiding the object also stops a crosshair routine begun by `OnEnable`; the next activation
    // begins a new one.
    Node().SetActive(false);
    Character::OnRoleChanged().Add(this, &PlayerController::OnRoleChanged);
}

void PlayerController::OnEnable() {
    if (crosshair) crosshair->SetActive(false);
    Show(InvisibleButton, true);
    Show(VisionButton, true);
    StartRoutine(ShowCrosshairLater());
}

platform::Routine PlayerController::ShowCrosshairLater() {
    co_await Yielders::Get(kCrosshairDelay);
    if (crosshair) crosshair->SetActive(true);
}

void PlayerController::OnRoleChanged(Character& character, Role role) {
    // The event is shared by all characters, so changes of the others are dropped here.
    if (!character.IsPlayer()) return;
    const bool isGunner = EnumUti::IsGunner(role);
    Show(ReloadButton, isGunner);
    Show(BuffMagazineButton, isGunner);
}

void PlayerController::RecoilCrosshair(float magnitude) {
    if (!crosshair) return;
    // The callbacks hold their own reference and test it, as the crosshair may be gone when they
    // run.
    const platform::Ref<platform::GameObject> kicked = crosshair;
    // Magnitude 1 shrinks the crosshair to 0.85 and magnitude 2 to 0.7; completion then scales it
    // back to 1.
    platform::tween::Scale(*crosshair, 1.f - kCrosshairKick * magnitude, kCrosshairKickSeconds)
        .OnComplete([kicked] {
            if (kicked) platform::tween::Scale(*kicked, 1.f, kCrosshairKickSeconds);
        })
        .OnKill([kicked] {
            // Restores full size, or a kick killed halfway would leave the crosshair small.
            if (kicked) kicked->SetLocalScale(platform::kOne);
        });
}

}  // namespace game
