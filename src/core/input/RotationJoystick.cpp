/*
 * Serves the look drag as percent of the screen. Awake publishes the instance and makes sure there
 * is a widget to read, and GetDelta takes that widget's gathered drag and keeps the result in the
 * shared delta.
 */
#include "core/input/RotationJoystick.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/LookArea.h"

namespace game {

void RotationJoystick::Awake() {
    platform::AppState<Shared>().instance = this;
    if (!lookArea) lookArea = Node().Get<platform::LookArea>();
    if (!lookArea) lookArea = &Node().Add<platform::LookArea>();
}

void RotationJoystick::OnEnable() {
    // The widget lets go of its finger and what it gathered when it is switched off.
    if (lookArea && lookArea->IsEnabled()) {
        lookArea->SetEnabled(false);
        lookArea->SetEnabled(true);
    }
}

platform::Vec2 RotationJoystick::GetDelta() {
    platform::Vec2& delta = Delta();
    delta = lookArea ? lookArea->TakeDelta() * kPercent : platform::Vec2(0.f);
    return delta;
}

// On a 1920 by 1080 screen, (192, 54) pixels become (10, 5).
platform::Vec2 RotationJoystick::NormalizeDelta(const platform::Vec2& delta) {
    return delta / platform::Vec2(platform::Input::ScreenSize()) * kPercent;
}

bool RotationJoystick::IsPointerDown() {
    const RotationJoystick* joystick = Instance();
    return joystick && joystick->lookArea && joystick->lookArea->IsHeld();
}

}  // namespace game
