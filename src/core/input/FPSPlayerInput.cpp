/*
 * Tracks one steering finger and one trigger finger by id and turns their touches into a direction
 * and a held trigger. Update works through the frame's touches by phase and writes both values.
 * The shared slot holds one instance, claimed in Awake and given up in OnDestroy.
 */
#include "core/input/FPSPlayerInput.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"

namespace game {

void FPSPlayerInput::Awake() {
    auto& slot = platform::AppState<Slot>();
    if (slot.instance && slot.instance.Get() != this) {
        platform::Destroy(Node());
        return;
    }
    slot.instance = this;
}

void FPSPlayerInput::Start() {
    directionFinger = kNoFinger;
    triggerFinger = kNoFinger;
}

void FPSPlayerInput::Update() {
    // On a screen 1080 wide the middle is 540; a touch at exactly 540 claims neither role.
    const int halfWidth = platform::Input::ScreenSize().x / 2;
    for (const platform::Touch& touch : platform::Input::Touches()) {
        switch (touch.phase) {
            case platform::TouchPhase::Began:
                if (touch.position.x < float(halfWidth)) {
                    directionFinger = touch.fingerId;
                    touchOrigin = touch.position;
                } else if (touch.position.x > float(halfWidth)) {
                    triggerFinger = touch.fingerId;
                    trigger = true;
                }
                break;
            case platform::TouchPhase::Moved:
                if (touch.fingerId == directionFinger) {
                    // A drag of (150, -450) is clamped to (150, -300) and gives (0.5, -1).
                    const platform::Vec2 moved =
                        glm::clamp(touch.position - touchOrigin, -kFullDeflection, kFullDeflection);
                    touchDirection = moved / kFullDeflection;
                }
                break;
            case platform::TouchPhase::Ended:
                if (touch.fingerId == directionFinger) {
                    touchOrigin.x = -1.f;
                    touchDirection = platform::Vec2(0.f);
                    directionFinger = kNoFinger;
                } else if (touch.fingerId == triggerFinger) {
                    triggerFinger = kNoFinger;
                    trigger = false;
                }
                break;
            case platform::TouchPhase::Stationary:
            case platform::TouchPhase::Canceled: break;
        }
    }
}

void FPSPlayerInput::OnDestroy() {
    auto& slot = platform::AppState<Slot>();
    // A duplicate that Awake removes also gets here, and must leave the kept instance registered.
    if (slot.instance.Get() == this) slot.instance = nullptr;
}

}  // namespace game
