/*
 * Answers input questions from three sources: a joystick handed over by SetJoystick, the shared
 * look area and the buttons on the player's panel. Nothing is stored here but the joystick, so
 * each answer reflects the moment of the call, and a missing source reads as no input. Button
 * answers go through PanelButton, which picks the button by member pointer.
 */
#include "core/input/InputManager.h"

#include "characters/control/PlayerController.h"
#include "core/input/RotationJoystick.h"
#include "core/input/TouchButton.h"
#include "platform/scene/Application.h"
#include "platform/widgets/Joystick.h"

namespace game {

namespace {
// Kept as application state, so the static methods share one joystick.
struct Sources {
    platform::Ref<platform::Joystick> joystick;
};

Sources& GetSources() {
    return platform::AppState<Sources>();
}

// Without the panel, or without that button on it, nothing is pressed.
const TouchButton* PanelButton(platform::Ref<TouchButton> PlayerController::*button) {
    // The panel is looked up anew on each call, so no pointer to it is kept.
    const PlayerController* panel = PlayerController::Instance();
    return panel ? (panel->*button).Get() : nullptr;
}

bool IsPressed(platform::Ref<TouchButton> PlayerController::*button) {
    const TouchButton* found = PanelButton(button);
    return found && found->IsPressed();
}

bool IsReleased(platform::Ref<TouchButton> PlayerController::*button) {
    const TouchButton* found = PanelButton(button);
    return found && found->IsReleased();
}
}  // namespace

platform::Vec2 InputManager::GetMoveInput() {
    const platform::Joystick* joystick = GetSources().joystick.Get();
    return joystick ? joystick->Value() : platform::Vec2(0.f);
}

// Reading takes the drag gathered so far, so a second call in the same frame gets only what came
// after the first.
platform::Vec2 InputManager::GetLookInput() {
    RotationJoystick* look = RotationJoystick::Instance();
    return look ? look->GetDelta() : platform::Vec2(0.f);
}

bool InputManager::GetJumpInputDown() {
    return IsPressed(&PlayerController::JumpButton);
}

bool InputManager::GetReloadInputDown() {
    return IsPressed(&PlayerController::ReloadButton);
}

// True for the press only, not while the button stays down.
bool InputManager::GetSwitchWeaponInput() {
    return IsPressed(&PlayerController::SwitchWeaponButton);
}

bool InputManager::GetFireInputDown() {
    return IsPressed(&PlayerController::FireButton);
}

bool InputManager::GetFireInputReleased() {
    return IsReleased(&PlayerController::FireButton);
}

bool InputManager::GetFireInput() {
    const TouchButton* found = PanelButton(&PlayerController::FireButton);
    return found && found->IsHold();
}

bool InputManager::GetScopeInputDown() {
    return IsPressed(&PlayerController::ScopeButton);
}

bool InputManager::GetScopeInputReleased() {
    return IsReleased(&PlayerController::ScopeButton);
}

void InputManager::ResetJoystick() {
    if (platform::Joystick* joystick = GetSources().joystick.Get()) joystick->Reset();
}

void InputManager::SetJoystick(platform::Joystick* joystick) {
    GetSources().joystick = joystick;
}

}  // namespace game
